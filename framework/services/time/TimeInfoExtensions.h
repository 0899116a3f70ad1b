#pragma once

#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/time/TimeInfo.h"

namespace core {

// Conversions between spans and times of day.
class TimeInfoExtensions {
 public:
  // The span's hours and minutes components; whole days are dropped.
  static TimeInfo ToTimeInfo(const TimeSpan& span);
  // The time plus that many minutes (split into hours and minutes truncated toward zero), normalized.
  static TimeInfo AddMinutes(const TimeInfo& time, int minutes);
};

}  // namespace core
