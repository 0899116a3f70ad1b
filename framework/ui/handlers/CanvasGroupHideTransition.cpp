/*
 * Stops input to a canvas group at once, then fades it out, or sets alpha 0 directly when delay
 * and duration are both zero.
 */
#include "framework/ui/handlers/CanvasGroupHideTransition.h"

#include "framework/ui/handlers/CanvasGroupTweens.h"

namespace core {

std::shared_ptr<platform::Tween> CanvasGroupHideTransition::BaseTween() {
  return CanvasGroupTweens::Fade(canvasGroup.Get(), 0, info.duration);
}

void CanvasGroupHideTransition::Play() {
  const auto group = canvasGroup.Get();
  if (!group) return;
  group->interactable = false;
  group->blocksRaycasts = false;
  if (CanvasGroupTweens::IsZero(info.delay) && CanvasGroupTweens::IsZero(info.duration)) {
    group->alpha = 0;
    return;
  }
  if (group->alpha <= 0) return;
  // A group caught at alpha 0.4 jumps to 1, so the fade covers its full range.
  group->alpha = 1;
  Tween()->Restart(true);
}

}  // namespace core
