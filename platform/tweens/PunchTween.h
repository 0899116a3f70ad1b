#pragma once

#include <functional>

#include "platform/engine/math/Vector3.h"
#include "platform/tweens/Tween.h"

namespace platform {

// Knocks a vector (a position, a scale) towards the punch and lets it swing back and forth around
// where it was, dying away to rest there at the end. The vibrato is the number of swings per second;
// the elasticity (0 to 1) how far each swing goes past the rest point compared with the punch side.
class PunchTween final : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

  // The share of the punch at a share of the time: 0 at both ends.
  static float Swing(float share, int swings, float elasticity);

 protected:
  void OnStart() override { rest_ = getter_(); }
  void Apply(float easedShare, int loop) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 punch_;
  int swings_;
  float elasticity_;
  Vector3 rest_;
};

}  // namespace platform
