#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/time/IClock.h"

namespace platform {

// The engine's time: the current frame's deltas, the accumulated frame times, the time scale and the
// real time since start-up. Frame values change only when a frame begins.
class FrameTime {
 public:
  explicit FrameTime(std::shared_ptr<IClock> clock);

  // Seconds of the current frame, scaled by the time scale.
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds of all frames so far.
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  // Real seconds since the engine started, read from the clock now.
  double RealtimeSinceStartup() const;

  float TimeScale() const { return timeScale_; }
  // 0 stops scaled time; raises ArgumentOutOfRangeException below 0 or not finite.
  void SetTimeScale(float scale);

  // Frames begun so far; 0 before the first.
  std::int64_t FrameCount() const { return frameCount_; }

  // The engine calls this at the start of each frame.
  void BeginFrame(float unscaledDeltaTime);

 private:
  std::shared_ptr<IClock> clock_;
  double startedAt_;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
};

}  // namespace platform
