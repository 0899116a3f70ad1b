/*
 * Builds one tween from the component's serialized settings and controls it over the component's
 * life. OnStarted, RestartTween and CompleteTween reach it through GetTween, which calls MakeTween
 * while tween_ is empty; PauseTween and OnDestroyed act only on a tween that already exists. The
 * settings are read when the tween is made, so changing a field later does not alter the kept
 * tween.
 */
#include "platform/tweens/TweenAnimation.h"

#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/ITweenableColor.h"
#include "platform/tweens/Tweens.h"

namespace platform {

std::shared_ptr<EngineComponent> TweenAnimation::Clone() const {
  auto copy = std::make_shared<TweenAnimation>(*this);
  // The copy constructor shares the pointer, so without this reset both components would control
  // one tween bound to the original's object.
  copy->tween_ = nullptr;
  return copy;
}

void TweenAnimation::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("animationType", animationType);
  visitor.Field("endValue", endValue);
  visitor.Field("isRelative", isRelative);
  visitor.Field("duration", duration);
  visitor.Field("delay", delay);
  visitor.Field("ease", ease);
  visitor.Field("loops", loops);
  visitor.Field("loopType", loopType);
  visitor.Field("rotationMode", rotationMode);
  visitor.Field("vibrato", vibrato);
  visitor.Field("elasticity", elasticity);
  visitor.Field("autoPlay", autoPlay);
}

std::shared_ptr<Tween> TweenAnimation::GetTween() {
  // A null result is not remembered: the next call runs MakeTween again, and may succeed once the
  // object has what the type needs.
  if (!tween_) tween_ = MakeTween();
  return tween_;
}

void TweenAnimation::RestartTween() {
  if (const auto tween = GetTween()) tween->Restart(true);
}

void TweenAnimation::CompleteTween() {
  if (const auto tween = GetTween()) tween->Complete();
}

void TweenAnimation::PauseTween() {
  if (tween_) tween_->Pause();
}

void TweenAnimation::OnStarted() {
  if (!autoPlay) return;
  if (const auto tween = GetTween()) tween->Play();
}

void TweenAnimation::OnDestroyed() {
  // TweenRunner shares ownership of a playing tween, so letting go of tween_ alone would not stop
  // it.
  if (tween_) tween_->Kill();
}

float TweenAnimation::EndNumber(std::size_t index, float fallback) const {
  return index < endValue.size() ? endValue[index] : fallback;
}

std::shared_ptr<Tween> TweenAnimation::MakeTween() {
  const auto object = GetSceneObject();
  if (!object) return nullptr;
  // Missing numbers count as 0, so an endValue of {2} gives (2, 0, 0).
  const Vector3 end(EndNumber(0, 0), EndNumber(1, 0), EndNumber(2, 0));
  const Transform& transform = object->GetTransform();
  std::shared_ptr<Tween> tween;
  switch (animationType) {
    case TweenAnimationType::LocalMove:
      // The offset is added once, here: a local position of (1, 0, 0) and an end of (2, 0, 0) fix
      // the target at (3, 0, 0), even if the object moves before the tween starts.
      tween = Tweens::LocalMove(object, isRelative ? transform.LocalPosition() + end : end, duration);
      break;
    case TweenAnimationType::LocalRotate:
      tween = Tweens::LocalRotateBy(object, end, duration, rotationMode);
      break;
    case TweenAnimationType::LocalScale:
      tween = Tweens::LocalScale(object, isRelative ? transform.LocalScale() + end : end, duration);
      break;
    case TweenAnimationType::PunchLocalPosition:
      tween = Tweens::PunchLocalPosition(object, end, duration, vibrato, elasticity);
      break;
    case TweenAnimationType::PunchLocalScale:
      tween = Tweens::PunchLocalScale(object, end, duration, vibrato, elasticity);
      break;
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
      const auto colored = object->GetComponent<ITweenableColor>();
      // Null both when no component was found and when the one found is not an EngineComponent,
      // which the handle requires.
      const auto component = std::dynamic_pointer_cast<EngineComponent>(colored);
      if (!component) {
        Log::Error("TweenAnimation on '" + object->Name() + "' has nothing whose colour it could change");
        return nullptr;
      }
      const ObjectHandle<EngineComponent> handle(component);
      const auto read = [handle] {
        const auto live = std::dynamic_pointer_cast<ITweenableColor>(handle.Get());
        return live ? live->TweenColor() : Color::White();
      };
      const auto write = [handle](const Color& color) {
        if (const auto live = std::dynamic_pointer_cast<ITweenableColor>(handle.Get())) live->SetTweenColor(color);
      };
      if (animationType == TweenAnimationType::Fade) {
        // Each step reads the present colour and replaces only its alpha, so red, green and blue
        // changes made during the fade survive.
        tween = Tweens::To([read] { return read().a; }, [read, write](const float& alpha) { write(read().WithAlpha(alpha)); },
                           EndNumber(0, 1), duration);
      } else {
        // Missing channels count as 1, so {1, 0, 0} is opaque red.
        tween = Tweens::To(read, write, Color{EndNumber(0, 1), EndNumber(1, 1), EndNumber(2, 1), EndNumber(3, 1)}, duration);
      }
      // Tweens::To sets no target; TweenRunner needs one to notice that the component was
      // destroyed.
      tween->SetTarget(component);
      break;
    }
  }
  tween->SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
  return tween;
}

}  // namespace platform
