/*
 * Builds tweens out of a getter, a setter, an end value and a duration, and leaves playing them to
 * the caller. The To overloads use the caller's functions and set no target, while the
 * scene-object methods write their own functions around an ObjectHandle and then call SetTarget.
 * That target is what TweenRunner checks when it kills the tweens of an object or notices that the
 * object is gone.
 */
#include "platform/tweens/Tweens.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/tweens/TweenRunner.h"

namespace platform {

namespace {

// TransformTween has to name T when calling this, because std::function<T()> cannot be deduced
// from a lambda.
template <class T>
std::shared_ptr<ValueTween<T>> MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
                                              float duration) {
  return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
}

// The object's transform through a weak handle: a gone object reads as the fallback and is not written.
template <class T, class Read, class Write>
std::shared_ptr<ValueTween<T>> TransformTween(const std::shared_ptr<SceneObject>& object, T to, float duration, Read read,
                                              Write write) {
  // Both lambdas copy the handle, since the tween calls them long after this function has
  // returned. Capturing the shared pointer instead would keep the object in memory as long as the
  // tween.
  const ObjectHandle<SceneObject> handle(object);
  auto tween = MakeValueTween<T>(
      [handle, read]() {
        // The handle is resolved on each call, and live then holds the object until the read is
        // done.
        const auto live = handle.Get();
        return live ? read(live->GetTransform()) : T{};
      },
      [handle, write](const T& value) {
        if (const auto live = handle.Get()) write(live->GetTransform(), value);
      },
      to, duration);
  tween->SetTarget(object);
  return tween;
}

// The returned function owns a copy of the handle, so the caller's handle may go out of scope. A
// gone object reads as the zero vector.
std::function<Vector3()> LocalPositionOf(const ObjectHandle<SceneObject>& handle) {
  return [handle] {
    const auto live = handle.Get();
    return live ? live->GetTransform().LocalPosition() : Vector3{};
  };
}

}  // namespace

// The getter is first called when the tween starts, not here, so whatever both functions refer to
// must live as long as the tween may run. If they touch an engine object, the caller should set it
// as the target, as TweenAnimation does.
std::shared_ptr<ValueTween<float>> Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                              float endValue, float duration) {
  return MakeValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}

// Both components use the same share: from (0, 10) to (4, 20), a share of 0.5 writes (2, 15).
std::shared_ptr<ValueTween<Vector2>> Tweens::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                                                Vector2 endValue, float duration) {
  return MakeValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}

// The share is not clamped on its way to the setter: from x = 0 to x = 10, a share of 1.1 writes
// 11.
std::shared_ptr<ValueTween<Vector3>> Tweens::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                                                Vector3 endValue, float duration) {
  return MakeValueTween<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}

// Alpha is blended like the other channels, so an end value with a different alpha also fades.
std::shared_ptr<ValueTween<Color>> Tweens::To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                              Color endValue, float duration) {
  return MakeValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return std::make_shared<Sequence>(); }

// The end value is absolute in the parent's space; a caller that wants an offset adds the present
// position first.
std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration) {
  return TransformTween<Vector3>(
      object, to, duration, [](const Transform& transform) { return transform.LocalPosition(); },
      [](Transform& transform, const Vector3& value) { transform.SetLocalPosition(value); });
}

// World position is written at each step, so a parent that moves meanwhile does not shift the
// path.
std::shared_ptr<ValueTween<Vector3>> Tweens::Move(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration) {
  return TransformTween<Vector3>(
      object, to, duration, [](const Transform& transform) { return transform.Position(); },
      [](Transform& transform, const Vector3& value) { transform.SetPosition(value); });
}

// The end value replaces the scale and does not multiply it: from 2 to 3, half the way is 2.5.
std::shared_ptr<ValueTween<Vector3>> Tweens::LocalScale(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration) {
  return TransformTween<Vector3>(
      object, to, duration, [](const Transform& transform) { return transform.LocalScale(); },
      [](Transform& transform, const Vector3& value) { transform.SetLocalScale(value); });
}

std::shared_ptr<RotationTween> Tweens::LocalRotateBy(const std::shared_ptr<SceneObject>& object, Vector3 byDegrees,
                                                     float duration, RotationMode mode) {
  const ObjectHandle<SceneObject> handle(object);
  auto tween = std::make_shared<RotationTween>(
      [handle] {
        const auto live = handle.Get();
        // The identity means no turn, so a gone object still yields a usable rotation.
        return live ? live->GetTransform().LocalRotation() : Quaternion::Identity();
      },
      [handle](const Quaternion& rotation) {
        if (const auto live = handle.Get()) live->GetTransform().SetLocalRotation(rotation);
      },
      byDegrees, duration, mode);
  tween->SetTarget(object);
  return tween;
}

std::shared_ptr<PunchTween> Tweens::PunchLocalPosition(const std::shared_ptr<SceneObject>& object, Vector3 punch,
                                                       float duration, int vibrato, float elasticity) {
  // TransformTween can only make a ValueTween, so the punches repeat its pattern of weak handle,
  // guarded setter and target.
  const ObjectHandle<SceneObject> handle(object);
  auto tween = std::make_shared<PunchTween>(
      LocalPositionOf(handle),
      [handle](const Vector3& value) {
        if (const auto live = handle.Get()) live->GetTransform().SetLocalPosition(value);
      },
      punch, duration, vibrato, elasticity);
  tween->SetTarget(object);
  return tween;
}

std::shared_ptr<PunchTween> Tweens::PunchLocalScale(const std::shared_ptr<SceneObject>& object, Vector3 punch,
                                                    float duration, int vibrato, float elasticity) {
  const ObjectHandle<SceneObject> handle(object);
  auto tween = std::make_shared<PunchTween>(
      [handle] {
        const auto live = handle.Get();
        // One per axis is the neutral scale, as zero is the neutral position in LocalPositionOf.
        return live ? live->GetTransform().LocalScale() : Vector3::One();
      },
      [handle](const Vector3& value) {
        if (const auto live = handle.Get()) live->GetTransform().SetLocalScale(value);
      },
      punch, duration, vibrato, elasticity);
  tween->SetTarget(object);
  return tween;
}

std::size_t Tweens::KillAll(const EngineObject& target) {
  // TweenRunner::Current raises without an engine, so this check lets callers clean up after the
  // engine has gone.
  if (!Engine::Exists()) return 0;
  return TweenRunner::Current().KillAll(target);
}

}  // namespace platform
