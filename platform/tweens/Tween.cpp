/*
 * Keeps the clock and state of a tween and leaves what is shown to Apply in the derived class.
 * Advance uses up the delay and passes the rest to GoTo, which finds the round and the share
 * within it, or hands over to FinishAt once the end is reached. Complete goes straight to
 * FinishAt. Both read the start values through OnStart before the first Apply, and killed tweens
 * refuse to play again.
 */
#include "platform/tweens/Tween.h"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/tweens/TweenRunner.h"

namespace platform {

Tween::Tween(float duration) : duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  // Once the tween has started, a new delay waits for the next Restart.
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? InfiniteLoops : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetTarget(const std::shared_ptr<EngineObject>& target) {
  hasTarget_ = target != nullptr;
  target_ = ObjectHandle<EngineObject>(target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (action) completeActions_.push_back(std::move(action));
  return *this;
}

bool Tween::HasTarget(const EngineObject& object) const {
  const auto target = target_.Get();
  return hasTarget_ && target.get() == &object;
}

double Tween::BodyDuration() const {
  return LoopsForever() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
}

double Tween::FullDuration() const { return LoopsForever() ? -1.0 : delay_ + BodyDuration(); }

// The tween must be owned by a shared_ptr, as shared_from_this is called here. After Pause it goes
// on from the time it had reached.
void Tween::Play() {
  if (killed_ || complete_ || nested_ || playing_) return;
  playing_ = true;
  playedInFrame_ = Engine::Current().Time().FrameCount();
  if (!scheduled_) {
    scheduled_ = true;
    TweenRunner::Current().Schedule(shared_from_this());
  }
}

void Tween::Pause() { playing_ = false; }

void Tween::Restart(bool includeDelay) {
  if (killed_ || nested_) return;
  // Clears complete_, without which Play would return at once.
  Rewind();
  delayLeft_ = includeDelay ? delay_ : 0;
  // Set here as well, because Play returns early for a tween that is already playing.
  playedInFrame_ = Engine::Current().Time().FrameCount();
  Play();
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (LoopsForever()) {
    // Without a length there is no round to count, and the division below would be by zero.
    if (duration_ <= 0) {
      FinishAt(0);
      return;
    }
    // With rounds of 1 second and 2.5 seconds played, it ends at 3.
    FinishAt((std::floor(elapsed_ / duration_) + 1) * duration_);
    return;
  }
  FinishAt(BodyDuration());
}

void Tween::Kill() {
  killed_ = true;
  playing_ = false;
}

void Tween::Advance(float deltaSeconds) {
  if (!IsPlaying()) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= deltaSeconds;
    if (delayLeft_ > 0) return;
    // The time left over from the delay goes into the first round: 0.01 to wait in a frame of 0.03
    // leaves 0.02.
    deltaSeconds = -delayLeft_;
    delayLeft_ = 0;
  }
  GoTo(elapsed_ + deltaSeconds);
}

void Tween::GoTo(double bodyTime) {
  if (!started_) {
    started_ = true;
    OnStart();
  }
  const double end = BodyDuration();
  if (bodyTime >= end) {
    FinishAt(end);
    return;
  }
  // A sequence going backwards can bring a finished part back before its end.
  complete_ = false;
  elapsed_ = bodyTime < 0 ? 0 : bodyTime;
  int loop = 0;
  double share = 1;
  if (duration_ > 0 && elapsed_ > 0) {
    // A time on the boundary of two rounds shows the end of the earlier one.
    loop = static_cast<int>(std::ceil(elapsed_ / duration_)) - 1;
    share = (elapsed_ - static_cast<double>(loop) * duration_) / duration_;
  } else if (duration_ > 0) {
    share = 0;
  }
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  Apply(Easing::Evaluate(ease_, static_cast<float>(share)), loop);
}

void Tween::FinishAt(double bodyTime) {
  if (!started_) {
    started_ = true;
    OnStart();
  }
  elapsed_ = bodyTime;
  delayLeft_ = 0;
  // The last round ends at its end, or back at its start when it came back the way it went.
  int lastLoop = 0;
  // Rounded to the nearest whole, as the division may come out slightly off. Two yoyo rounds give
  // lastLoop 1, which ends at the start values; three give 2, which ends at the end values.
  if (duration_ > 0) lastLoop = static_cast<int>(std::llround(bodyTime / duration_)) - 1;
  if (lastLoop < 0) lastLoop = 0;
  const bool backwards = loopType_ == LoopType::Yoyo && lastLoop % 2 == 1;
  Apply(Easing::Evaluate(ease_, backwards ? 0.0f : 1.0f), lastLoop);
  const bool wasComplete = complete_;
  complete_ = true;
  playing_ = false;
  // Showing a finished tween at its end again does not repeat the actions. The state is set before
  // they run, so an action may call Restart.
  if (!wasComplete) RunCompleteActions();
}

void Tween::Rewind() {
  // A tween that has not started has read no start values to show.
  if (started_) RewindValues();
  elapsed_ = 0;
  complete_ = false;
}

void Tween::RunCompleteActions() {
  // A copy: an action may add another one, or drop the last holder of this tween.
  const auto self = shared_from_this();
  const auto actions = completeActions_;
  for (const auto& action : actions) {
    // An action may kill the tween, which skips the remaining ones.
    if (killed_) return;
    action();
  }
}

}  // namespace platform
