/*
 * Answers the server-time controller's clock when there is one, else the system clock converted to
 * ticks since year 1.
 */
#include "framework/services/time/ServerTime.h"

#include <chrono>

#include "framework/services/time/ServerTimeController.h"

namespace core {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719162;

}  // namespace

DateTime ServerTime::Now() {
  if (const auto controller = ServerTimeController::Instance()) return controller->ApproximateServerTime();
  return UtcNow();
}

DateTime ServerTime::UtcNow() {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  // A microsecond is ten ticks, so one second past the Unix epoch adds 10,000,000.
  return DateTime(UnixEpochDays * DateTime::TicksPerDay + sinceEpoch.count() * 10, DateTimeKind::Utc);
}

}  // namespace core
