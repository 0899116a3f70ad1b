/*
 * Wires the close button when the screen is created and unhooks it when the screen is destroyed.
 */
#include "framework/ui/screens/GenericUIScreen.h"

namespace core {

void GenericUIScreen::OnCreated() {
  if (const auto button = closeButton.Get()) {
    const platform::ObjectHandle<GenericUIScreen> self(std::static_pointer_cast<GenericUIScreen>(shared_from_this()));
    closeListener = button->OnClick().AddListener([self] {
      // The handle is resolved at the click, so a click after the screen is gone does nothing.
      if (const auto screen = self.Get()) screen->Hide(TransitionMode::OpenOrClose);
    });
    wiredButton = button;
  }
  // Runs with or without a close button. A subclass should put its setup there, since overriding
  // OnCreated without calling this one loses the wiring.
  OnScreenCreated();
}

void GenericUIScreen::OnDestroyed() {
  if (const auto button = wiredButton.Get()) button->OnClick().RemoveListener(closeListener);
}

void GenericUIScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("closeButton", closeButton);
}

void GenericUIScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  UiElementsRoot::VisitReferences(visitor);
  visitor.Optional("closeButton", closeButton);
}

}  // namespace core
