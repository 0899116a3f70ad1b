/*
 * Runs the show and hide sequence shared by elements: signals first, then the subclass hook and
 * the handlers on the element's object. The isShowing and everShowed flags decide whether handlers
 * run, so a repeated call reaches only the signals and the hook.
 */
#include "framework/ui/elements/UIElement.h"

#include "framework/ui/elements/ObservableUIElement.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

UIElement::UIElement(const UIElement& other)
    : platform::EngineComponent(other), platform::JsonFields(other), useElementHandlers(other.useElementHandlers) {}

bool UIElement::CanShow(const UiContext&) { return true; }

void UIElement::OnHide(TransitionMode) {}

void UIElement::Show(const UiContext& context, TransitionMode mode) {
  if (!CanShow(context)) return;
  // Handlers and OnShow may hide or destroy this element; it stays in memory until Show returns.
  const auto self = shared_from_this();
  // The purge signal must precede OnShow, or it would end the subscriptions that OnShow is about
  // to make.
  if (const auto signals = observableUiElement.lock()) signals->OnShow(*this);
  OnShow(context, mode);
  if (isShowing) return;
  if (useElementHandlers)
    for (const auto& handler : ShowHandlers())
      if (handler->CanHandleShow(mode)) handler->OnShow(*this, mode);
  // Set last, so if OnShow or a handler throws on the first showing, the next Show runs the
  // handlers again.
  isShowing = true;
}

void UIElement::Hide(TransitionMode mode) {
  const auto self = shared_from_this();
  if (const auto signals = observableUiElement.lock()) signals->OnHide(*this);
  // True for a showing element and for one never hidden before; a second Hide in a row skips the
  // handlers.
  if (isShowing || !everShowed) {
    if (useElementHandlers)
      for (const auto& handler : HideHandlers())
        if (handler->CanHandleHide(mode)) handler->OnHide(*this, mode);
    everShowed = true;
    isShowing = false;
  }
  OnHide(mode);
}

ObservableUIElement& UIElement::ObservableUiElement() {
  // The weak pointer can still lock after the component is destroyed, hence the extra check before
  // reusing it.
  if (auto cached = observableUiElement.lock(); cached && !cached->IsDestroyed()) return *cached;
  const auto object = GetSceneObject();
  if (!object) throw platform::InvalidOperationException("The element's signals need its scene object");
  const auto signals = object->GetOrAddComponent<ObservableUIElement>();
  observableUiElement = signals;
  return *signals;
}

const std::vector<std::shared_ptr<IElementShowHandler>>& UIElement::ShowHandlers() {
  if (!handlersFetched) {
    handlersFetched = true;
    if (const auto object = GetSceneObject()) {
      showHandlers = object->GetComponents<IElementShowHandler>();
      hideHandlers = object->GetComponents<IElementHideHandler>();
    }
  }
  return showHandlers;
}

const std::vector<std::shared_ptr<IElementHideHandler>>& UIElement::HideHandlers() {
  // Called for its side effect: one lookup fills both lists.
  ShowHandlers();
  return hideHandlers;
}

void UIElement::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("useElementHandlers", useElementHandlers);
}

}  // namespace core
