/*
 * Drives the alpha and input flags of one canvas group with a cached tween for each direction.
 * OnShow and OnHide check the mode and the group, pause the opposite tween and switch input at
 * once. Then they restart their own tween from a fixed alpha, except where a hide needs no fade.
 */
#include "framework/ui/handlers/CanvasGroupShowHideHandler.h"

#include "framework/ui/handlers/CanvasGroupTweens.h"

namespace core {

namespace {

// Duration, ease and delay are fixed here, and the callers keep the tween for replay.
std::shared_ptr<platform::Tween> Build(const std::shared_ptr<platform::CanvasGroup>& group, float alpha, const Transition& transition) {
  auto tween = CanvasGroupTweens::Fade(group, alpha, transition.duration);
  tween->SetEase(transition.ease);
  if (transition.delay > 0) tween->SetDelay(transition.delay);
  return tween;
}

}  // namespace

CanvasGroupShowHideHandler::CanvasGroupShowHideHandler(const CanvasGroupShowHideHandler& other)
    : platform::EngineComponent(other),
      platform::JsonFields(other),
      platform::ITemplateReferences(other),
      IElementShowHandler(other),
      IElementHideHandler(other),
      canvasGroup(other.canvasGroup),
      showTransition(other.showTransition),
      hideTransition(other.hideTransition) {}

void CanvasGroupShowHideHandler::OnShow(UIElement&, TransitionMode mode) {
  if (!showTransition.CanHandle(mode)) return;
  const auto group = canvasGroup.Get();
  if (!group) return;
  // A hide still fading would pull against the show.
  if (hideTween) hideTween->Pause();
  group->interactable = true;
  group->blocksRaycasts = true;
  // Starts from 0 even if the group was partly visible, so it stays unseen through a delay and
  // then fades over the full range.
  group->alpha = 0;
  if (!showTween) showTween = Build(group, 1, showTransition);
  showTween->Restart(true);
}

void CanvasGroupShowHideHandler::OnHide(UIElement&, TransitionMode mode) {
  if (!hideTransition.CanHandle(mode)) return;
  const auto group = canvasGroup.Get();
  if (!group) return;
  // Must come before the instant branch too, or a running show would raise the alpha again after
  // it was set to 0.
  if (showTween) showTween->Pause();
  group->interactable = false;
  group->blocksRaycasts = false;
  // Both must be zero: a delay of 0.3 with duration 0 still goes through the tween, so the wait is
  // kept.
  if (CanvasGroupTweens::IsZero(hideTransition.delay) && CanvasGroupTweens::IsZero(hideTransition.duration)) {
    group->alpha = 0;
    return;
  }
  if (group->alpha <= 0) return;
  group->alpha = 1;
  if (!hideTween) hideTween = Build(group, 0, hideTransition);
  hideTween->Restart(true);
}

void CanvasGroupShowHideHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("canvasGroup", canvasGroup);
  visitor.Field("showTransition", showTransition);
  visitor.Field("hideTransition", hideTransition);
}

}  // namespace core
