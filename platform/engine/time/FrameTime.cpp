/*
 * Adds up frame time from the deltas given to BeginFrame; the clock serves only the real time
 * since start-up.
 */
#include "platform/engine/time/FrameTime.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

FrameTime::FrameTime(std::shared_ptr<IClock> clock) : clock_(std::move(clock)), startedAt_(clock_->Now()) {}

double FrameTime::RealtimeSinceStartup() const { return clock_->Now() - startedAt_; }

void FrameTime::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0)
    throw ArgumentOutOfRangeException("The time scale must be 0 or more, not " + std::to_string(scale));
  timeScale_ = scale;
}

// At scale 0.5 a delta of 0.02 adds 0.01 to time_ and 0.02 to unscaledTime_. A scale set during a
// frame counts from the next one.
void FrameTime::BeginFrame(float unscaledDeltaTime) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDeltaTime;
  deltaTime_ = unscaledDeltaTime * timeScale_;
  unscaledTime_ += unscaledDeltaTime;
  time_ += deltaTime_;
}

}  // namespace platform
