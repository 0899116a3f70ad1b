#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/FrameTime.h"
#include "platform/reactive/IDisposable.h"

namespace platform {

// Calls made a number of frames or scaled seconds later, in the order they were asked for, after the
// frame's updates. A call with an owner component belongs to it: it is dropped, never made, when the
// owner is destroyed or its scene object stops being active before the call is due. Disposing the
// returned handle cancels the call.
class FrameScheduler {
 public:
  explicit FrameScheduler(const FrameTime& time) : time_(time) {}
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // In the frame count frames later; with 0 or less, at once, inside this call.
  Disposable AfterFrames(int frames, std::function<void()> action);
  Disposable AfterFrames(const std::shared_ptr<EngineComponent>& owner, int frames, std::function<void()> action);
  // In the first frame whose scaled time has reached now + seconds; never inside this call.
  Disposable AfterSeconds(float seconds, std::function<void()> action);
  Disposable AfterSeconds(const std::shared_ptr<EngineComponent>& owner, float seconds, std::function<void()> action);

  // Calls still to come.
  std::size_t PendingCount() const;

  // The engine calls these.
  void RunDue();
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    std::function<void()> action;
    bool byFrames = true;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    bool owned = false;
    std::weak_ptr<EngineComponent> owner;
    std::weak_ptr<SceneObject> ownerObject;
    std::uint64_t ownerDeactivations = 0;
    bool cancelled = false;
  };

  // False (with an error logged) when the owner cannot hold a call now.
  static bool CanOwn(const std::shared_ptr<EngineComponent>& owner);
  static bool OwnerStillHolds(const Call& call);
  static std::shared_ptr<Call> NewCall(std::function<void()> action, const std::shared_ptr<EngineComponent>& owner);
  Disposable ScheduleFrames(std::shared_ptr<Call> call, int frames);
  Disposable ScheduleSeconds(std::shared_ptr<Call> call, float seconds);
  Disposable Schedule(std::shared_ptr<Call> call);

  const FrameTime& time_;
  std::vector<std::shared_ptr<Call>> calls_;
};

}  // namespace platform
