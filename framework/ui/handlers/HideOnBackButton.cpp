#include "framework/ui/handlers/HideOnBackButton.h"

#include "framework/ui/handlers/BackButtonHandlers.h"

namespace core {

std::shared_ptr<IBackButtonHandler> HideOnBackButton::Self() {
  return std::static_pointer_cast<HideOnBackButton>(shared_from_this());
}

void HideOnBackButton::OnShow(UIElement& element, TransitionMode) {
  uiElement = std::static_pointer_cast<UIElement>(element.shared_from_this());
  BackButtonHandlers::Add(Self());
}

void HideOnBackButton::OnHide(UIElement&, TransitionMode) { BackButtonHandlers::Remove(Self()); }

void HideOnBackButton::OnBackButton() {
  if (const auto element = uiElement.Get()) element->Hide(TransitionMode::OpenOrClose);
}

}  // namespace core
