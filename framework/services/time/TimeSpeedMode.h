/*
 * Names the speed modes; TimeSystemSettings saves the number as one byte, so renumbering changes
 * what existing saves mean.
 */
#pragma once

#include <cstdint>

namespace core {

enum class TimeSpeedMode : std::uint8_t {
  None = 0,
  Normal = 1,
  Fast = 2,
  VeryFast = 3,
};

}  // namespace core
