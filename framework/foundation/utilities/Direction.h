/*
 * Names four directions with fixed values 0 to 3, stored in one byte.
 */
#pragma once

#include <cstdint>

namespace core {

enum class Direction : std::uint8_t {
  Top = 0,
  Down = 1,
  Left = 2,
  Right = 3,
};

}  // namespace core
