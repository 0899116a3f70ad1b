#include "framework/services/time/ServerTimeController.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace core {

namespace {

double RealTimeNow() { return platform::Engine::Current().Time().RealtimeSinceStartup(); }

}  // namespace

void ServerTimeController::UpdateLoginTimestampUpdateTime() {
  // The time elapsed up to the new mark moves into the timestamp: each new game and load moves the
  // mark, and without this the clock, and with it the save dates, would jump back to the timestamp.
  loginTimestamp = ApproximateServerTime();
  loginTimestampUpdateTime = RealTimeNow();
}

DateTime ServerTimeController::ApproximateServerTime() const { return loginTimestamp + TimeSinceLoginTimestamp(); }

TimeSpan ServerTimeController::TimeSinceLoginTimestamp() const {
  const double now = RealTimeNow();
  const double elapsed = now - loginTimestampUpdateTime;
  if (elapsed < 0) {
    platform::Log::Error(fmt::format("Time: unscaled: {}, LoginUpdate: {}", now, loginTimestampUpdateTime));
    return TimeSpan::Zero();
  }
  return TimeSpan(static_cast<std::int64_t>(elapsed * TimeSpan::TicksPerSecond));
}

TimeSpan ServerTimeController::TimeTillMidnight() const {
  const DateTime now = ApproximateServerTime();
  return (DateOf(now) + TimeSpan::FromDays(1)) - now;
}

}  // namespace core
