#pragma once

#include <functional>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tweens/RotationMode.h"
#include "platform/tweens/Tween.h"

namespace platform {

// Turns a rotation by Euler angles (degrees) from the one it has when the tween starts.
class RotationTween final : public Tween {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(const Quaternion&)>;

  RotationTween(Getter getter, Setter setter, Vector3 byDegrees, float duration, RotationMode mode);

 protected:
  void OnStart() override;
  void Apply(float easedShare, int loop) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 by_;
  RotationMode mode_;
  Quaternion start_;
  Vector3 startAngles_;
  // The turn from the start to the end orientation, as an angle about an axis.
  float turnDegrees_ = 0;
  Vector3 turnAxis_{0, 1, 0};
};

}  // namespace platform
