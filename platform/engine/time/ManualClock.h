#pragma once

#include "platform/engine/time/IClock.h"

namespace platform {

// A clock that moves only when told; tests use it for real time.
class ManualClock final : public IClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

}  // namespace platform
