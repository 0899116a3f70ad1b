/*
 * Fills a button and its label from an element, and forwards clicks to that element's action until
 * the card is hidden.
 */
#include "game/screens/buffs/ActionButtonCard.h"

namespace project {

// The element must not be null, whereas a missing label or button is just skipped.
void ActionButtonCard::OnShow(std::shared_ptr<ActionButtonCardElement> element) {
  if (const auto label = text.Get()) label->SetText(element->name);
  const auto pressed = button.Get();
  if (!pressed) return;
  // The element is the panel's: the card keeps it only while it shows it.
  const std::weak_ptr<ActionButtonCardElement> described = element;
  // A click does nothing once the element is gone or when it has no action.
  listener.Set(pressed, [described] {
    const auto current = described.lock();
    if (current && current->action) current->action();
  });
  pressed->SetInteractable(element->isInteractable);
}

void ActionButtonCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<ActionButtonCardElement>::OnHide(mode);
  // Unhooks the click, so a hidden card no longer answers its button.
  listener.Clear();
}

void ActionButtonCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("button", button);
  visitor.Required("text", text);
}

void ActionButtonCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<ActionButtonCardElement>::VisitJsonFields(visitor);
  visitor.Field("button", button);
  visitor.Field("text", text);
}

}  // namespace project
