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
  // The running game's time of day plus one minute, or the target when it is later than that.
  // debug is not used.
  static TimeInfo AdjustToCurrent(const TimeInfo& target, bool debug = false);
  // The running game's time of day plus one second, or the target when it is longer.
  static TimeSpan AdjustToCurrent(const TimeSpan& target, bool debug = false);
};

}  // namespace core
