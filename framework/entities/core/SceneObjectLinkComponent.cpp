#include "framework/entities/core/SceneObjectLinkComponent.h"

namespace core {

std::int32_t SceneObjectLinkComponent::CalculateSceneObjectId(TypeAlias typeAlias, std::int32_t number) {
  // 32-bit wrapping arithmetic, as the scene's markers compute it.
  const std::uint32_t alias = static_cast<std::uint16_t>(typeAlias);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + alias * 23u);
}

}  // namespace core
