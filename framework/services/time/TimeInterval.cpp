/*
 * Adds up days, hours and minutes as ticks to get one TimeSpan, and names the same three fields
 * for JSON.
 */
#include "framework/services/time/TimeInterval.h"

#include "platform/core/Exceptions.h"

namespace core {

namespace {

TimeSpan Units(std::int32_t count, std::int64_t ticksPerUnit) {
  std::int64_t ticks = 0;
  // Signed overflow is undefined in C++, so the product is checked before use and a part that is
  // too long raises instead.
  if (__builtin_mul_overflow(static_cast<std::int64_t>(count), ticksPerUnit, &ticks))
    throw platform::ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long");
  return TimeSpan(ticks);
}

}  // namespace

TimeSpan TimeInterval::GetTimeSpan() const {
  return Units(days, TimeSpan::TicksPerDay) + Units(hours, TimeSpan::TicksPerHour) + Units(minutes, TimeSpan::TicksPerMinute);
}

void TimeInterval::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("days", days);
  visitor.Field("hours", hours);
  visitor.Field("minutes", minutes);
}

}  // namespace core
