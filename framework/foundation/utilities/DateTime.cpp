/*
 * Turns calendar dates into a single count of ticks, with a kind carried beside it that takes no
 * part in the arithmetic. Both constructors refuse values out of range, and AddTicks checks the
 * sum before building its result, so ticks_ stays within MinTicks and MaxTicks.
 */
#include "framework/foundation/utilities/DateTime.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

namespace {

std::int64_t CheckedTicks(std::int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
    throw platform::ArgumentException(
        fmt::format("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks, not {}", ticks));
  return ticks;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 0001-01-01 to the start of the given date.
std::int64_t DaysBefore(int year, int month, int day) {
  const std::int64_t y = year - 1;
  // Whole years first, with a leap day every 4th year, except every 100th, but kept every 400th.
  // For 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 = 738885 days; January and February add 31 +
  // 29, giving 738945.
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  // The order matters: the month is checked before DaysInMonth uses it, and || stops at the first
  // failure.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    throw platform::ArgumentException(fmt::format(
        "Year, Month, and Day parameters describe an un-representable DateTime ({}-{}-{})", year, month, day));
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw platform::ArgumentException(
        fmt::format("Hour, Minute, and Second parameters describe an un-representable DateTime ({}:{}:{})", hour, minute,
                    second));
  ticks_ = DaysBefore(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TicksPerSecond;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compared with the room left on either side, so the check itself cannot overflow.
  if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_)
    throw platform::ArgumentException("The added or subtracted value results in an un-representable DateTime");
  // The kind is passed on, so a shifted time keeps the kind it had.
  return DateTime(ticks_ + ticks, kind_);
}

}  // namespace core
