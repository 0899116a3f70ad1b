#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/objects/EngineObject.h"
#include "platform/tweens/Tween.h"

namespace platform {

// Moves the playing tweens once per frame of the running engine, after the frame updates. It holds a
// tween only while it plays, so a finished tween nobody keeps is freed. Tweens whose target was
// destroyed are killed before they would touch it. A new engine starts with no tweens.
class TweenRunner {
 public:
  // The runner of the running engine (raises InvalidOperationException when none runs).
  static TweenRunner& Current();

  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Kills every playing tween whose target is the object; answers how many.
  std::size_t KillAll(const EngineObject& target);
  // Whether a playing tween has the object as its target.
  bool IsTweening(const EngineObject& target) const;
  std::size_t PlayingCount() const;

 private:
  friend class Tween;

  TweenRunner() = default;
  void Schedule(std::shared_ptr<Tween> tween);
  void Update(float deltaSeconds);

  std::weak_ptr<void> boundEngine_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace platform
