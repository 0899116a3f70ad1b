/*
 * Fades from the alpha the image has now to the requested one, through the handler's single tween
 * slot, which stops the fade before it.
 */
#include "framework/ui/transitions/AlphaTransition.h"

#include "platform/tweens/Tweens.h"

namespace core {

void AlphaTransition::PerformTransition(float alpha) {
  const auto image = target.Get();
  if (!image) return;
  // Both accessors look the image up again at every call, since it may be gone while the fade
  // runs; the getter then reads 0 and the setter writes nothing.
  const platform::ObjectHandle<platform::Image> handle(image);
  auto fade = platform::Tweens::To(
      [handle] {
        const auto live = handle.Get();
        return live ? live->color.a : 0.0f;
      },
      [handle](const float& value) {
        if (const auto live = handle.Get()) live->color.a = value;
      },
      alpha, transitionDuration);
  fade->SetTarget(image);
  tween.Play(std::move(fade));
}

void AlphaTransition::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("target", target);
  visitor.Field("transitionDuration", transitionDuration);
  visitor.Field("normalAlpha", normalAlpha);
  visitor.Field("enablePressed", enablePressed);
  visitor.Field("pressedAlpha", pressedAlpha);
  visitor.Field("enableDisabled", enableDisabled);
  visitor.Field("disabledAlpha", disabledAlpha);
}

}  // namespace core
