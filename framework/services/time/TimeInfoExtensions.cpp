#include "framework/services/time/TimeInfoExtensions.h"

namespace core {

TimeInfo TimeInfoExtensions::ToTimeInfo(const TimeSpan& span) { return TimeInfo(span.Hours(), span.Minutes()); }

TimeInfo TimeInfoExtensions::AddMinutes(const TimeInfo& time, int minutes) {
  return time + TimeInfo(minutes / 60, minutes % 60);
}

}  // namespace core
