#include "framework/services/cloud/CloudSaveClock.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/engine/Engine.h"

namespace core {

namespace {

std::function<DateTime()>& Source() {
  static std::function<DateTime()> source;
  return source;
}

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719162;

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01.
CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

double CloudSaveClock::Monotonic() { return platform::Engine::Current().Time().RealtimeSinceStartup(); }

DateTime CloudSaveClock::ServerTime() {
  if (Source()) return Source()();
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(UnixEpochDays * DateTime::TicksPerDay + sinceEpoch.count() * 10, DateTimeKind::Utc);
}

void CloudSaveClock::SetServerTimeSource(std::function<DateTime()> source) { Source() = std::move(source); }

std::string CloudSaveClock::InvariantGeneralText(const DateTime& dateTime) {
  const std::int64_t ticks = dateTime.Ticks();
  const CivilDate date = CivilFromDays(ticks / DateTime::TicksPerDay - UnixEpochDays);
  const std::int64_t ofDay = ticks % DateTime::TicksPerDay;
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year, ofDay / DateTime::TicksPerHour,
                     ofDay / DateTime::TicksPerMinute % 60, ofDay / DateTime::TicksPerSecond % 60);
}

}  // namespace core
