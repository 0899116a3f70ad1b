#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace core {

// A signed span of time in 100-nanosecond ticks, the unit of DateTime.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  // Seconds rounded to the nearest tick; beyond the representable spans (or NaN) it saturates to the
  // nearer end, NaN to zero.
  static TimeSpan FromSeconds(double seconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

  constexpr bool operator==(const TimeSpan& other) const = default;
  constexpr std::strong_ordering operator<=>(const TimeSpan& other) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace core
