#pragma once

#include <cstdint>

namespace core {

// Saved as one byte.
enum class TimerState : std::uint8_t {
  None = 0,
  WaitingForStart = 1,
  Active = 2,
  Paused = 3,
  Elapsed = 4,
};

}  // namespace core
