#pragma once

#include <cstdint>

namespace core {

// How a modifier changes a stat; also the order in which a stat's modifiers are applied.
enum class ModificationRule : std::int32_t {
  Multiply = 0,
  AddOrSubtractFromBase = 1,
  AddOrSubtractConstant = 2,
  SetToValue = 3,
};

}  // namespace core
