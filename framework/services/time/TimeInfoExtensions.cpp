/*
 * Turns spans into times of day and moves a target that has already passed to just after the
 * current time. Both AdjustToCurrent forms go through TimeSystemLookup::Require, so they throw
 * when no game is running.
 */
#include "framework/services/time/TimeInfoExtensions.h"

#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"

namespace core {

TimeInfo TimeInfoExtensions::ToTimeInfo(const TimeSpan& span) { return TimeInfo(span.Hours(), span.Minutes()); }

TimeInfo TimeInfoExtensions::AddMinutes(const TimeInfo& time, int minutes) {
  // 135 minutes become 2 hours and 15 minutes; -90 become -1 hour and -30 minutes.
  return time + TimeInfo(minutes / 60, minutes % 60);
}

TimeInfo TimeInfoExtensions::AdjustToCurrent(const TimeInfo& target, bool) {
  const TimeInfo soonest = AddMinutes(ToTimeInfo(TimeSystemLookup::Require()->TimeOfDay()), 1);
  return target > soonest ? target : soonest;
}

TimeSpan TimeInfoExtensions::AdjustToCurrent(const TimeSpan& target, bool) {
  const TimeSpan soonest = TimeSystemLookup::Require()->TimeOfDay() + TimeSpan(0, 0, 1);
  return target > soonest ? target : soonest;
}

}  // namespace core
