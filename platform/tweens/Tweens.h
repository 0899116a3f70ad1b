#pragma once

#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineObject.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/PunchTween.h"
#include "platform/tweens/RotationTween.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/ValueTween.h"

namespace platform {

// Makes tweens, paused and with the default ease. The scene-object ones take the object as their
// target and hold it only weakly: once it is destroyed, the tween is killed and touches nothing.
class Tweens {
 public:
  static std::shared_ptr<ValueTween<float>> To(std::function<float()> getter, std::function<void(const float&)> setter,
                                               float endValue, float duration);
  static std::shared_ptr<ValueTween<Vector2>> To(std::function<Vector2()> getter,
                                                 std::function<void(const Vector2&)> setter, Vector2 endValue,
                                                 float duration);
  static std::shared_ptr<ValueTween<Vector3>> To(std::function<Vector3()> getter,
                                                 std::function<void(const Vector3&)> setter, Vector3 endValue,
                                                 float duration);
  static std::shared_ptr<ValueTween<Color>> To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                               Color endValue, float duration);
  static std::shared_ptr<Sequence> NewSequence();

  static std::shared_ptr<ValueTween<Vector3>> LocalMove(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
  static std::shared_ptr<ValueTween<Vector3>> Move(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
  static std::shared_ptr<ValueTween<Vector3>> LocalScale(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
  // Turns the local rotation by the angles, from the rotation it has when the tween starts.
  static std::shared_ptr<RotationTween> LocalRotateBy(const std::shared_ptr<SceneObject>& object, Vector3 byDegrees,
                                                      float duration, RotationMode mode);
  static std::shared_ptr<PunchTween> PunchLocalPosition(const std::shared_ptr<SceneObject>& object, Vector3 punch,
                                                        float duration, int vibrato = 10, float elasticity = 1);
  static std::shared_ptr<PunchTween> PunchLocalScale(const std::shared_ptr<SceneObject>& object, Vector3 punch,
                                                     float duration, int vibrato = 10, float elasticity = 1);

  // Kills the playing tweens of the target (nothing when there is no engine); answers how many.
  static std::size_t KillAll(const EngineObject& target);
};

}  // namespace platform
