/*
 * Picks by switch the label for an entity type's blueprints, copying the constant into a new
 * string that the caller owns.
 */
#include "framework/services/assets/AssetLabelNames.h"

#include "platform/core/Log.h"

namespace core {

std::string AssetLabelNames::GetNameByType(TypeAlias typeAlias) {
  switch (typeAlias) {
    case TypeAlias::Npc:
    case TypeAlias::Hero:
      return std::string(Character);
    case TypeAlias::Item:
      return std::string(Item);
    case TypeAlias::Pet:
      return std::string(Pet);
    default:
      platform::Log::Error("Not implemented");
      return {};
  }
}

}  // namespace core
