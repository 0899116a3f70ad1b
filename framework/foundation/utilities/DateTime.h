#pragma once

#include <compare>
#include <cstdint>

#include "framework/foundation/utilities/DateTimeKind.h"

namespace core {

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00, from 0 to the last tick of
// 9999-12-31. Arithmetic is exact on ticks; a result outside the range raises ArgumentException.
// Comparison looks at the ticks only, not at the kind.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // A calendar date (proleptic Gregorian); raises ArgumentException for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(MinTicks); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  DateTime AddTicks(std::int64_t ticks) const;
  // This date minus the other one, in ticks; always representable.
  std::int64_t TicksSince(const DateTime& other) const { return ticks_ - other.ticks_; }

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace core
