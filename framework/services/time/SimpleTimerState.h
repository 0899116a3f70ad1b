/*
 * Lists the timer states, whose numbers SimpleTimer saves as bytes.
 */
#pragma once

#include <cstdint>

namespace core {

enum class SimpleTimerState : std::int32_t {
  None = 0,
  Active = 1,
  Canceled = 2,
  Expired = 3,
  ExpiredOnRestart = 4,
};

}  // namespace core
