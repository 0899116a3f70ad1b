/*
 * Keeps one replaceable clock function for the whole process and reads the system clock while none
 * is set.
 */
#include "framework/services/time/ServerTimeSource.h"

#include <chrono>

namespace core {

namespace {

// The local static is built on first use, so a source can be installed even during static
// initialization.
std::function<DateTime()>& Source() {
  static std::function<DateTime()> source;
  return source;
}

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719162;

}  // namespace

// Calling an empty std::function would throw, hence the test.
DateTime ServerTimeSource::Now() { return Source() ? Source()() : UtcNow(); }

void ServerTimeSource::SetSource(std::function<DateTime()> source) { Source() = std::move(source); }

DateTime ServerTimeSource::UtcNow() {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(UnixEpochDays * DateTime::TicksPerDay + sinceEpoch.count() * 10, DateTimeKind::Utc);
}

}  // namespace core
