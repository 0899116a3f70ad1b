#pragma once

#include "framework/services/time/SimpleTimer.h"

namespace core {

// Told the timer a WaitTimerState has just started.
class ITimerSetCallbackReceiver {
 public:
  virtual ~ITimerSetCallbackReceiver() = default;
  virtual void OnTimerSet(const SimpleTimerPtr& timer) = 0;
};

}  // namespace core
