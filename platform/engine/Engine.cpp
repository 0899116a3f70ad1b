/*
 * Drives one frame at a time over the scenes, the clock-based time and the delayed calls, and
 * keeps the pointer through which the rest of the program finds the running engine. Both Tick
 * forms end in the one taking seconds, which also records the real time the next measured frame
 * starts from.
 */
#include "platform/engine/Engine.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/engine/time/SteadyClock.h"

namespace platform {

Engine* Engine::current_ = nullptr;

namespace {

std::shared_ptr<IClock> ClockOrDefault(std::shared_ptr<IClock> clock) {
  return clock ? std::move(clock) : std::make_shared<SteadyClock>();
}

}  // namespace

Engine::Engine(std::shared_ptr<IClock> clock, const std::string& firstSceneName)
    : clock_(ClockOrDefault(std::move(clock))), time_(clock_), scheduler_(time_), scenes_(firstSceneName) {
  // Throwing here skips the destructor, so current_ still points to the first engine.
  if (current_) throw InvalidOperationException("An engine is already running");
  current_ = this;
}

Engine::~Engine() {
  // Runs while current_ is still set, so hooks called by the unloading can use Current.
  scenes_.UnloadAll();
  scheduler_.Clear();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw InvalidOperationException("No engine is running");
  return *current_;
}

void Engine::Tick(float deltaSeconds) {
  // NaN would pass the comparison with 0, so finiteness is tested as well.
  if (!std::isfinite(deltaSeconds) || deltaSeconds < 0)
    throw ArgumentOutOfRangeException("A frame lasts 0 seconds or more, not " + std::to_string(deltaSeconds));
  lastTickRealtime_ = time_.RealtimeSinceStartup();
  time_.BeginFrame(deltaSeconds);
  scenes_.ProcessPendingOperations();
  // The components of this frame; ones added meanwhile start in the next frame.
  const auto components = scenes_.ActiveComponents();
  for (const auto& component : components) {
    // Checked for each component in turn, because an earlier hook may have destroyed or stopped
    // this one. started_ is set before the hook, so OnStarted is not repeated if it throws.
    if (component->IsDestroyed() || !component->running_ || component->started_) continue;
    component->started_ = true;
    component->OnStarted();
  }
  for (const auto& component : components)
    if (!component->IsDestroyed() && component->running_ && component->started_) component->OnFrameUpdate();
  everyUpdate_.OnNext(time_.FrameCount());
  scheduler_.RunDue();
}

void Engine::Tick() {
  const double now = time_.RealtimeSinceStartup();
  // With the last tick at 2.0 s and now at 2.5 s the frame lasts 0.5 s; a clock that went back
  // gives 0.
  Tick(static_cast<float>(std::max(0.0, now - lastTickRealtime_)));
}

}  // namespace platform
