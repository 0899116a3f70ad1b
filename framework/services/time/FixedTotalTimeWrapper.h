#pragma once

#include <memory>

#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/time/IProgress.h"
#include "framework/services/time/SimpleTimer.h"

namespace core {

// A timer's progress against a fixed total: the fraction of the total still to run.
class FixedTotalTimeWrapper final : public IProgress {
 public:
  FixedTotalTimeWrapper(SimpleTimerPtr timer, TimeSpan totalTime) : timer(std::move(timer)), totalTime(totalTime) {}

  // 1 when the timer is not active; else its time left over the total, within 0..1.
  float Progress() const override;

 private:
  SimpleTimerPtr timer;
  TimeSpan totalTime;
};

}  // namespace core
