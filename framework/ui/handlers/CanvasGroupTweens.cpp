/*
 * Builds an alpha tween that looks its canvas group up through a handle at each read and write.
 */
#include "framework/ui/handlers/CanvasGroupTweens.h"

#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> CanvasGroupTweens::Fade(const std::shared_ptr<platform::CanvasGroup>& group, float alpha,
                                                         float duration) {
  const platform::ObjectHandle<platform::CanvasGroup> handle(group);
  auto tween = platform::Tweens::To(
      [handle] {
        const auto live = handle.Get();
        // Once the group is gone, reads give 0 and writes do nothing.
        return live ? live->alpha : 0.0f;
      },
      [handle](const float& value) {
        if (const auto live = handle.Get()) live->alpha = value;
      },
      alpha, duration);
  // Links the tween to the group, so the tween library can find it by target.
  tween->SetTarget(group);
  return tween;
}

}  // namespace core
