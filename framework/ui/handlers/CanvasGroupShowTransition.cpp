/*
 * Opens a canvas group to input at once and fades it in, or sets alpha 1 directly when delay and
 * duration are both zero.
 */
#include "framework/ui/handlers/CanvasGroupShowTransition.h"

#include "framework/ui/handlers/CanvasGroupTweens.h"

namespace core {

std::shared_ptr<platform::Tween> CanvasGroupShowTransition::BaseTween() {
  return CanvasGroupTweens::Fade(canvasGroup.Get(), 1, info.duration);
}

void CanvasGroupShowTransition::Play() {
  const auto group = canvasGroup.Get();
  if (!group) return;
  group->interactable = true;
  group->blocksRaycasts = true;
  if (CanvasGroupTweens::IsZero(info.delay) && CanvasGroupTweens::IsZero(info.duration)) {
    group->alpha = 1;
    return;
  }
  // Hides the group before the restart, so the fade in begins from nothing.
  group->alpha = 0;
  Tween()->Restart(true);
}

}  // namespace core
