/*
 * Logs the negated forward vector of the scene object's transform; a component without a scene
 * object logs nothing.
 */
#include "framework/foundation/utilities/LightDirection.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void LightDirection::PrintLightDirection() const {
  const auto object = GetSceneObject();
  if (!object) return;
  const platform::Vector3 direction = -object->GetTransform().Forward();
  platform::Log::Info(fmt::format("{}, {}, {}", direction.x, direction.y, direction.z));
}

}  // namespace core
