/*
 * Creates the subclass's tween on first use and keeps it, so that start, show and hide all drive
 * the same instance.
 */
#include "framework/ui/widgets/TweenElement.h"

namespace core {

const std::shared_ptr<platform::Tween>& TweenElement::Tween() {
  if (!tween) tween = CreateTween();
  return tween;
}

void TweenElement::OnStarted() {
  if (startOnStart) Tween()->Play();
}

void TweenElement::OnShow(const UiContext&, TransitionMode) { Tween()->Play(); }

// A hide before the first show also creates the tween; the pause then holds back one that
// CreateTween has already set playing.
void TweenElement::OnHide(TransitionMode) { Tween()->Pause(); }

void TweenElement::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  UIElement::VisitJsonFields(visitor);
  visitor.Field("startOnStart", startOnStart);
}

}  // namespace core
