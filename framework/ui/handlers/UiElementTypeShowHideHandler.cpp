/*
 * Passes an element's shows and hides on to the UI manager for a whole element type.
 */
#include "framework/ui/handlers/UiElementTypeShowHideHandler.h"

#include "framework/ui/screens/UiManager.h"

namespace core {

void UiElementTypeShowHideHandler::OnShow(UIElement&, TransitionMode mode) {
  UiManager::Current().ShowUiElements(uiElementType, {}, mode);
}

void UiElementTypeShowHideHandler::OnHide(UIElement&, TransitionMode mode) {
  // CanHandleHide accepts any mode, so the mask is applied here.
  if (SharesBit(mode, hideMode)) UiManager::Current().HideUiElements(uiElementType, mode);
}

}  // namespace core
