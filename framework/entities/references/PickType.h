#pragma once

#include <cstdint>

namespace core {

// How an EntityPick chooses its entity; saved as int32.
enum class PickType : std::int32_t {
  None = 0,
  Context = 1,
  Reference = 2,
  Specific = 3,
  EntityId = 4,
  Strategy = 5,
};

}  // namespace core
