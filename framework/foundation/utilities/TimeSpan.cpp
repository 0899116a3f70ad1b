#include "framework/foundation/utilities/TimeSpan.h"

#include <cmath>

namespace core {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return Zero();
  const double ticks = std::round(seconds * TicksPerSecond);
  // 2^63 as a double; every double below it converts to int64 without overflow.
  constexpr double limit = 9223372036854775808.0;
  if (ticks >= limit) return MaxValue();
  if (ticks < -limit) return MinValue();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace core
