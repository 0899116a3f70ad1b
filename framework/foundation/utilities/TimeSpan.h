#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// A signed span of 100-nanosecond ticks, the unit of DateTime. Components (Hours, Minutes) keep the
// span's sign; the Total forms are fractional. Spans made from seconds are rounded to whole
// milliseconds, as saved timer delays always were.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerMillisecond;
  static constexpr std::int64_t TicksPerSecond = DateTime::TicksPerSecond;
  static constexpr std::int64_t TicksPerMinute = DateTime::TicksPerMinute;
  static constexpr std::int64_t TicksPerHour = DateTime::TicksPerHour;
  static constexpr std::int64_t TicksPerDay = DateTime::TicksPerDay;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest millisecond, halves away from zero; NaN or a span too long raises
  // ArgumentOutOfRangeException.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan FromHours(int hours) { return TimeSpan(hours * TicksPerHour); }
  static constexpr TimeSpan FromMinutes(int minutes) { return TimeSpan(minutes * TicksPerMinute); }
  static constexpr TimeSpan FromDays(int days) { return TimeSpan(days * TicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Overflow raises ArgumentOutOfRangeException.
  TimeSpan operator+(const TimeSpan& other) const;
  TimeSpan operator-(const TimeSpan& other) const;
  TimeSpan operator-() const;

  constexpr bool operator==(const TimeSpan& other) const = default;
  constexpr std::strong_ordering operator<=>(const TimeSpan& other) const = default;

 private:
  std::int64_t ticks_ = 0;
};

// Date arithmetic with spans; a result outside the representable dates raises ArgumentException.
DateTime operator+(const DateTime& dateTime, const TimeSpan& span);
DateTime operator-(const DateTime& dateTime, const TimeSpan& span);
TimeSpan operator-(const DateTime& later, const DateTime& earlier);
// The date at midnight, and the time since that midnight.
DateTime DateOf(const DateTime& dateTime);
TimeSpan TimeOfDayOf(const DateTime& dateTime);

}  // namespace core
