/*
 * Binds a behaviour to the button's caption and click, and undoes the binding when the component
 * is destroyed.
 */
#include "game/screens/tech/TechButton.h"

#include <utility>

namespace project {

void TechButton::SetBehaviour(const std::shared_ptr<IButtonBehaviour>& behaviour) {
  if (!behaviour) return;
  if (const auto caption = text.Get()) caption->SetText(behaviour->ButtonName());
  if (const auto clickable = button.Get()) {
    // Setting another behaviour replaces the old listener, so one click does not run both.
    if (listener != 0) clickable->OnClick().RemoveListener(listener);
    // The listener holds the behaviour weakly; buttonBehaviour is what keeps it alive.
    const std::weak_ptr<IButtonBehaviour> weak = behaviour;
    listener = clickable->OnClick().AddListener([weak] {
      if (const auto live = weak.lock()) live->HandleClick();
    });
  }
  buttonBehaviour = behaviour;
  behaviour->Setup(*this);
}

void TechButton::OnDestroyed() {
  if (const auto clickable = button.Get(); clickable && listener != 0) clickable->OnClick().RemoveListener(listener);
  listener = 0;
  // The member is emptied before Dispose runs, so Behaviour() already returns null during it.
  if (const auto behaviour = std::exchange(buttonBehaviour, nullptr)) behaviour->Dispose();
}

}  // namespace project
