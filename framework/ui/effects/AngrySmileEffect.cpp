/*
 * Shows an effect at a world point for a set time and shakes one of its objects as it starts. Play
 * runs the base class's start and then launches the punch tween; OnPlay takes the point and
 * restarts the clock; OnUpdate stops the effect when the clock passes the duration.
 */
#include "framework/ui/effects/AngrySmileEffect.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/PunchTween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace core {

void AngrySmileEffect::OnPlay(const std::any& context) {
  // The pointer form of any_cast gives null for an empty context or another type, which lets the
  // check below raise its own exception.
  const auto* point = std::any_cast<platform::Vector3>(&context);
  if (!point) throw platform::InvalidCastException("An angry smile is played with a world point");
  elapsedTime = 0;
  snapPosition = *point;
}

void AngrySmileEffect::Play(const std::any& context) {
  WorldSpaceEffect::Play(context);
  const auto shaken = tweenRoot.Get();
  if (!shaken) return;
  std::shared_ptr<platform::Tween> punch;
  // A rectangle is placed by its anchored position, so that is what the punch moves on a canvas.
  if (const auto rect = shaken->GetComponent<platform::RectTransform>()) {
    // The tween may outlive the rectangle, so its functions look it up through a handle: once it
    // is gone, reads give zero and writes do nothing.
    const platform::ObjectHandle<platform::RectTransform> handle(rect);
    punch = std::make_shared<platform::PunchTween>(
        [handle] {
          const auto live = handle.Get();
          return live ? platform::Vector3{live->anchoredPosition.x, live->anchoredPosition.y, 0} : platform::Vector3{};
        },
        [handle](const platform::Vector3& value) {
          // Only x and y are written back, so the punch's z of 4 moves nothing on a canvas.
          if (const auto live = handle.Get()) live->anchoredPosition = {value.x, value.y};
        },
        platform::Vector3{4, 4, 4}, 1.0f, 10, 1.0f);
    punch->SetTarget(rect);
  } else {
    punch = platform::Tweens::PunchLocalPosition(shaken, {4, 4, 4}, 1, 10, 1);
  }
  punch->Play();
}

void AngrySmileEffect::OnUpdate() {
  elapsedTime += platform::Engine::Current().Time().DeltaTime();
  // With a duration of 2 and steps of 0.5, the fourth update reaches exactly 2.0 and goes on; the
  // fifth stops the effect.
  if (elapsedTime <= duration) return;
  elapsedTime = 0;
  Stop();
}

void AngrySmileEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  WorldSpaceEffect::VisitJsonFields(visitor);
  visitor.Field("duration", duration);
  visitor.Field("tweenRoot", tweenRoot);
}

}  // namespace core
