#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/objects/EngineObject.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/LoopType.h"

namespace platform {

class Sequence;
class TweenRunner;

// A change over time driven by the engine's frame loop (scaled time). A tween is made paused and
// stays usable after it completes: Restart plays it again, from the values it started with. Only Kill
// ends it for good. A tween with a target is killed once the target is destroyed.
// Start values are read when the tween first starts (after its delay), not when it is made.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Every round is played this many times when loops is negative.
  static constexpr int InfiniteLoops = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // Seconds to wait after Play or Restart before the tween begins; 0 or less for none.
  Tween& SetDelay(float seconds);
  // The number of rounds (1 by default); InfiniteLoops (or any negative number) loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetTarget(const std::shared_ptr<EngineObject>& target);
  // Called each time the tween reaches its end (by playing or by Complete).
  Tween& OnComplete(std::function<void()> action);

  // Nothing for a killed or complete tween, nor for one inside a sequence (the sequence plays it).
  void Play();
  void Pause();
  // Back to the start values (when it had started), then playing; with includeDelay the delay is
  // waited again.
  void Restart(bool includeDelay = true);
  // Jumps to the end and stops: a looping-forever tween to the end of its current round.
  void Complete();
  // Stops for good, without the complete calls.
  void Kill();

  bool IsPlaying() const { return playing_ && !complete_ && !killed_; }
  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return complete_; }
  // Whether its target is this object (a tween without target has none).
  bool HasTarget(const EngineObject& object) const;
  // Whether it had a target and the target is gone.
  bool TargetDestroyed() const { return hasTarget_ && target_.IsDestroyed(); }

  // One round, in seconds.
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  Ease GetEase() const { return ease_; }
  // The seconds played since the start, past the delay, over every round so far.
  double Elapsed() const { return elapsed_; }
  // Delay and every round; a negative number when it loops forever.
  double FullDuration() const;

 protected:
  explicit Tween(float duration);

  // Reads the start values: once, the first time the tween begins.
  virtual void OnStart() {}
  // Shows the tween at the eased share of the round (0 the start values, 1 the end ones; overshoots
  // of some eases go beyond), in the round numbered loop.
  virtual void Apply(float easedShare, int loop) = 0;
  // Shows the start values again.
  virtual void RewindValues() { Apply(0, 0); }
  // A sequence grows as it is filled.
  void SetDuration(float duration) { duration_ = duration; }

 private:
  friend class Sequence;
  friend class TweenRunner;

  // One frame: the delay first, then the rounds.
  void Advance(float deltaSeconds);
  // Shows the tween at the seconds past its delay; reaching the end completes it.
  void GoTo(double bodyTime);
  void Rewind();
  void FinishAt(double bodyTime);
  void RunCompleteActions();
  double BodyDuration() const;
  bool LoopsForever() const { return loops_ < 0; }

  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = DefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool hasTarget_ = false;
  ObjectHandle<EngineObject> target_;
  std::vector<std::function<void()>> completeActions_;

  double elapsed_ = 0;
  float delayLeft_ = 0;
  bool started_ = false;
  bool playing_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool scheduled_ = false;
  // The frame it was last played in: it moves from the next frame on.
  std::int64_t playedInFrame_ = -1;
};

}  // namespace platform
