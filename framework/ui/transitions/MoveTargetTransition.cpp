/*
 * Tweens the anchored position from where the rectangle is now to the position of the state, so a
 * change of state midway carries on from the point reached.
 */
#include "framework/ui/transitions/MoveTargetTransition.h"

#include "platform/engine/math/VectorJson.h"
#include "platform/tweens/Tweens.h"

namespace core {

void MoveTargetTransition::PerformTransition(platform::Vector2 position) {
  const auto rect = target.Get();
  if (!rect) return;
  // This must come before the new tween takes the rectangle as its target, or that one would be
  // stopped as well.
  platform::Tweens::KillAll(*rect);
  const platform::ObjectHandle<platform::RectTransform> handle(rect);
  auto move = platform::Tweens::To(
      [handle] {
        const auto live = handle.Get();
        return live ? live->anchoredPosition : platform::Vector2{};
      },
      [handle](const platform::Vector2& value) {
        if (const auto live = handle.Get()) live->anchoredPosition = value;
      },
      position, transitionDuration);
  move->SetTarget(rect).SetEase(ease);
  // No member keeps this tween: the next move finds it through its target, by way of KillAll.
  move->Play();
}

void MoveTargetTransition::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("target", target);
  visitor.Field("transitionDuration", transitionDuration);
  visitor.Field("ease", ease);
  visitor.Field("normalPosition", normalPosition);
  visitor.Field("enablePressedTransition", enablePressedTransition);
  visitor.Field("pressedPosition", pressedPosition);
  visitor.Field("enableDisabledTransition", enableDisabledTransition);
  visitor.Field("disabledPosition", disabledPosition);
}

}  // namespace core
