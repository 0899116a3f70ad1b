/*
 * Turns an equipment type into the alias its slot is stored under; a new slot type needs its own
 * case, or it ends in the logged None.
 */
#include "game/events/items/EquipmentType.h"

#include "platform/core/Log.h"

namespace project {

core::TypeAlias EquipmentSlotAlias(EquipmentType type) {
  switch (type) {
    case EquipmentType::Wand: return core::TypeAlias::Wand;
    case EquipmentType::Phone: return core::TypeAlias::Phone;
    default:
      platform::Log::Error("Not implemented");
      return core::TypeAlias::None;
  }
}

}  // namespace project
