/*
 * Turns the tick count of a date into calendar fields by integer arithmetic and formats those
 * fields as text. Both text methods go through Split and differ in field order and separators;
 * fractions of a second are dropped.
 */
#include "framework/foundation/utilities/DateTimeText.h"

#include <fmt/format.h>

namespace core {

DateTimeText::Parts DateTimeText::Split(const DateTime& dateTime) {
  const std::int64_t ticks = dateTime.Ticks();
  // Days counted from 0000-03-01, so that leap days end each 4-, 100- and 400-year cycle.
  const std::int64_t days = ticks / DateTime::TicksPerDay + 306;
  // A Gregorian cycle of 400 years has 146097 days.
  const std::int64_t era = days / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 cannot run ahead into the next
  // year.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. For 0001-01-01, dayOfYear is 306, so this gives 1532 / 153 = 10,
  // then day 1 and month 1.
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  // The shifted year begins in March, so January and February belong to the next calendar year.
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
  const std::int64_t ofDay = ticks % DateTime::TicksPerDay;
  return {static_cast<int>(year),
          static_cast<int>(month),
          static_cast<int>(day),
          static_cast<int>(ofDay / DateTime::TicksPerHour),
          static_cast<int>(ofDay / DateTime::TicksPerMinute % 60),
          static_cast<int>(ofDay / DateTime::TicksPerSecond % 60)};
}

std::string DateTimeText::InvariantGeneral(const DateTime& dateTime) {
  const Parts p = Split(dateTime);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute, p.second);
}

std::string DateTimeText::FileStamp(const DateTime& dateTime) {
  const Parts p = Split(dateTime);
  return fmt::format("{:04}-{:02}-{:02} {:02}-{:02}-{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

}  // namespace core
