/*
 * Joins the input controller's back-button handlers on a show, leaves them on a hide, and turns a
 * back press into a hide of the remembered element.
 */
#include "framework/ui/handlers/HideOnBackButton.h"

#include "framework/services/input/InputController.h"

namespace core {

std::shared_ptr<IBackButtonHandler> HideOnBackButton::Self() {
  return std::static_pointer_cast<HideOnBackButton>(shared_from_this());
}

void HideOnBackButton::OnShow(UIElement& element, TransitionMode) {
  // OnBackButton receives no element, so the show has to store it.
  uiElement = std::static_pointer_cast<UIElement>(element.shared_from_this());
  if (const auto input = InputController::Current()) input->AddBackButtonHandler(Self());
}

void HideOnBackButton::OnHide(UIElement&, TransitionMode) {
  if (const auto input = InputController::Current()) input->RemoveBackButtonHandler(*this);
}

void HideOnBackButton::OnBackButton() {
  if (const auto element = uiElement.Get()) element->Hide(TransitionMode::OpenOrClose);
}

}  // namespace core
