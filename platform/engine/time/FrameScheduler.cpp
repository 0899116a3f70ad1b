/*
 * Keeps delayed calls in calls_ and makes the due ones in RunDue, measured against the frame count
 * or scaled time of time_. The AfterFrames and AfterSeconds overloads wrap the action in a Call,
 * which Schedule stores and ties to a handle. An owned call also records its owner's state, which
 * is compared again before the call is made. Cancelled and dropped calls stay in the list until
 * the next RunDue removes them.
 */
#include "platform/engine/time/FrameScheduler.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Disposables.h"

namespace platform {

Disposable FrameScheduler::AfterFrames(int frames, std::function<void()> action) {
  return ScheduleFrames(NewCall(std::move(action), nullptr), frames);
}

Disposable FrameScheduler::AfterFrames(const std::shared_ptr<EngineComponent>& owner, int frames,
                                       std::function<void()> action) {
  // A refused owner means the action is never made, even with 0 frames, and the caller gets a
  // handle with nothing to cancel.
  if (!CanOwn(owner)) return Disposables::Empty();
  return ScheduleFrames(NewCall(std::move(action), owner), frames);
}

Disposable FrameScheduler::AfterSeconds(float seconds, std::function<void()> action) {
  return ScheduleSeconds(NewCall(std::move(action), nullptr), seconds);
}

Disposable FrameScheduler::AfterSeconds(const std::shared_ptr<EngineComponent>& owner, float seconds,
                                        std::function<void()> action) {
  if (!CanOwn(owner)) return Disposables::Empty();
  return ScheduleSeconds(NewCall(std::move(action), owner), seconds);
}

std::size_t FrameScheduler::PendingCount() const {
  std::size_t count = 0;
  // Counts by the same test RunDue uses, so calls that are waiting only to be removed are left
  // out.
  for (const auto& call : calls_)
    if (!call->cancelled && (!call->owned || OwnerStillHolds(*call))) ++count;
  return count;
}

void FrameScheduler::RunDue() {
  // Calls asked for while these run wait for a later frame: they land in calls_, not in this list.
  std::vector<std::shared_ptr<Call>> current;
  current.swap(calls_);
  std::vector<std::shared_ptr<Call>> kept;
  for (const auto& call : current) {
    if (call->cancelled || (call->owned && !OwnerStillHolds(*call))) continue;
    const bool due = call->byFrames ? time_.FrameCount() >= call->dueFrame : time_.Time() >= call->dueTime;
    if (!due) {
      kept.push_back(call);
      continue;
    }
    call->cancelled = true;
    // Moved out first, so an action that disposes its own handle clears the stored copy and not
    // the function that is running.
    std::function<void()> action = std::move(call->action);
    action();
  }
  // Waiting calls go before those added during this run, which keeps the order of asking.
  kept.insert(kept.end(), calls_.begin(), calls_.end());
  calls_ = std::move(kept);
}

bool FrameScheduler::CanOwn(const std::shared_ptr<EngineComponent>& owner) {
  const auto object = owner ? owner->GetSceneObject() : nullptr;
  if (!object || owner->IsDestroyed()) {
    Log::Error("A delayed call cannot belong to a destroyed component");
    return false;
  }
  if (!object->IsLive()) {
    Log::Error("A delayed call cannot belong to " + DynamicTypeName(*owner) + " of '" + object->Name() +
               "': the object is not active in a loaded scene");
    return false;
  }
  return true;
}

// Being active now is not enough: if the count was 3 when the call was asked for and is 4 now, the
// object was switched off in between and the call is dropped, even if the object is active again.
bool FrameScheduler::OwnerStillHolds(const Call& call) {
  const auto owner = call.owner.lock();
  const auto object = call.ownerObject.lock();
  return owner && object && !owner->IsDestroyed() && object->Deactivations() == call.ownerDeactivations &&
         object->IsLive();
}

std::shared_ptr<FrameScheduler::Call> FrameScheduler::NewCall(std::function<void()> action,
                                                              const std::shared_ptr<EngineComponent>& owner) {
  auto call = std::make_shared<Call>();
  call->action = std::move(action);
  if (owner) {
    // Tells a call without an owner from one whose owner is gone; the weak pointer is empty in
    // both cases.
    call->owned = true;
    call->owner = owner;
    call->ownerObject = owner->GetSceneObject();
    call->ownerDeactivations = owner->GetSceneObject()->Deactivations();
  }
  return call;
}

Disposable FrameScheduler::ScheduleFrames(std::shared_ptr<Call> call, int frames) {
  if (frames <= 0) {
    call->action();
    return Disposables::Empty();
  }
  // Asked for in frame 10 with 2 frames, the call is due from frame 12 on.
  call->dueFrame = time_.FrameCount() + frames;
  return Schedule(std::move(call));
}

Disposable FrameScheduler::ScheduleSeconds(std::shared_ptr<Call> call, float seconds) {
  call->byFrames = false;
  // At time 2.0 a wait of 0.5 is due at 2.5. While the time scale is 0 that moment does not come
  // nearer. A wait of 0 or less is due at the next RunDue.
  call->dueTime = time_.Time() + seconds;
  return Schedule(std::move(call));
}

Disposable FrameScheduler::Schedule(std::shared_ptr<Call> call) {
  // The handle does not keep the call alive, so disposing it after the call was made or cleared
  // does nothing.
  std::weak_ptr<Call> weak = call;
  calls_.push_back(std::move(call));
  return Disposables::Create([weak] {
    if (const auto held = weak.lock()) {
      held->cancelled = true;
      // Whatever the action holds is let go now, not when the call's frame comes.
      held->action = nullptr;
    }
  });
}

}  // namespace platform
