/*
 * Moves a rectangle between anchor placements with one cached tween sequence for each direction.
 * OnShow and OnHide check the mode, then hand Play their own sequence slot, end points and
 * transition. Play stops what else moves the rectangle, puts it at the start, builds the sequence
 * if there is no active one and restarts it.
 */
#include "framework/ui/handlers/AnchorsTransitionShowHideHandler.h"

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/tweens/Tweens.h"

namespace core {

namespace {

void SetAnchors(platform::RectTransform& rectangle, const AnchorsInfo& anchors) {
  rectangle.anchorMin = anchors.anchorMin;
  rectangle.anchorMax = anchors.anchorMax;
}

}  // namespace

// Leaves showSequence and hideSequence null: their callbacks are bound to the source's rectangle,
// so a shared sequence would move the wrong panel.
AnchorsTransitionShowHideHandler::AnchorsTransitionShowHideHandler(const AnchorsTransitionShowHideHandler& other)
    : platform::EngineComponent(other),
      platform::JsonFields(other),
      platform::ITemplateReferences(other),
      IElementShowHandler(other),
      IElementHideHandler(other),
      rectTransform(other.rectTransform),
      hideAnchors(other.hideAnchors),
      showAnchors(other.showAnchors),
      showToHide(other.showToHide),
      showTransition(other.showTransition),
      hideTransition(other.hideTransition) {}

std::shared_ptr<platform::Sequence> AnchorsTransitionShowHideHandler::Build(const AnchorsInfo& from, const AnchorsInfo& to,
                                                                            const Transition& transition) {
  const auto rectangle = rectTransform.Get();
  // The callbacks hold this handle and not the shared pointer, so a cached sequence does not keep
  // the rectangle alive.
  const platform::ObjectHandle<platform::RectTransform> handle(rectangle);
  auto sequence = platform::Tweens::NewSequence();
  // Sets the start as the sequence's own first step, so a replay leaves from there even if the
  // anchors were changed in the meantime.
  sequence->AppendCallback([handle, from] {
    if (const auto live = handle.Get()) SetAnchors(*live, from);
  });
  // Makes the getter and setter for one anchor: true picks anchorMin, false anchorMax. Once the
  // rectangle is gone the getter gives a default vector and the setter does nothing.
  const auto anchor = [handle](bool min) {
    return std::make_pair(
        std::function<platform::Vector2()>([handle, min] {
          const auto live = handle.Get();
          return live ? (min ? live->anchorMin : live->anchorMax) : platform::Vector2{};
        }),
        std::function<void(const platform::Vector2&)>([handle, min](const platform::Vector2& value) {
          if (const auto live = handle.Get()) (min ? live->anchorMin : live->anchorMax) = value;
        }));
  };
  const auto [getMin, setMin] = anchor(true);
  const auto [getMax, setMax] = anchor(false);
  const auto moveMin = platform::Tweens::To(getMin, setMin, to.anchorMin, transition.duration);
  moveMin->SetEase(transition.ease);
  const auto moveMax = platform::Tweens::To(getMax, setMax, to.anchorMax, transition.duration);
  moveMax->SetEase(transition.ease);
  // Join runs the second move beside the first; with the same duration and ease, both anchors
  // arrive together.
  sequence->Append(moveMin).Join(moveMax);
  if (transition.delay > 0) sequence->SetDelay(transition.delay);
  return sequence;
}

void AnchorsTransitionShowHideHandler::Play(std::shared_ptr<platform::Sequence>& sequence, const AnchorsInfo& from,
                                            const AnchorsInfo& to, const Transition& transition) {
  const auto rectangle = rectTransform.Get();
  if (!rectangle) return;
  platform::Tweens::KillAll(*rectangle);
  // The opposite direction is only paused, so it stays cached for later. The pointer comparison
  // leaves out the sequence that is about to play.
  if (showSequence && showSequence.get() != sequence.get()) showSequence->Pause();
  if (hideSequence && hideSequence.get() != sequence.get()) hideSequence->Pause();
  // Applied directly as well, so the panel does not wait at its old anchors while a delay runs.
  SetAnchors(*rectangle, from);
  // The parameter refers to the member, so the new sequence is cached there. End points, duration,
  // ease and delay are fixed at build time; changed settings show only after a rebuild.
  if (!sequence || !sequence->IsActive()) sequence = Build(from, to, transition);
  sequence->Restart(true);
}

void AnchorsTransitionShowHideHandler::OnShow(UIElement&, TransitionMode mode) {
  if (!showTransition.CanHandle(mode)) return;
  Play(showSequence, hideAnchors, showAnchors, showTransition);
}

void AnchorsTransitionShowHideHandler::OnHide(UIElement&, TransitionMode mode) {
  if (!hideTransition.CanHandle(mode)) return;
  // Leaves from showAnchors even when a show was cut short, so a panel caught halfway jumps to the
  // shown placement first.
  Play(hideSequence, showAnchors, showToHide, hideTransition);
}

void AnchorsTransitionShowHideHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("rectTransform", rectTransform);
  visitor.Field("hideAnchors", hideAnchors);
  visitor.Field("showAnchors", showAnchors);
  visitor.Field("showToHide", showToHide);
  visitor.Field("showTransition", showTransition);
  visitor.Field("hideTransition", hideTransition);
}

}  // namespace core
