#pragma once

#include <cstdint>

namespace core {

// When an expiry ends: never (as without settings), at a time of day, or after a countdown.
enum class ExpirationConditions : std::int32_t {
  Never = 0,
  AtTime = 1,
  Countdown = 2,
};

}  // namespace core
