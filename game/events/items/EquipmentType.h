#pragma once

#include <cstdint>

#include "framework/foundation/registry/TypeAlias.h"

namespace project {

enum class EquipmentType : std::int32_t {
  None = 0,
  Wand = 1,
  Phone = 2,
};

// The alias of a slot, its key and the owner's reference to the item in it; None (logged) for a type
// that has no slot.
core::TypeAlias EquipmentSlotAlias(EquipmentType type);

}  // namespace project
