/*
 * Declares a component that is a show handler, a hide handler and a back-button handler in one.
 * The show supplies the element that a later back press hides, so OnShow has to come before
 * OnBackButton for the press to have an effect.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/services/input/IBackButtonHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

// Lets one back press hide the element: each show registers it on the scene input controller's
// back-button stack, each hide takes it off.
class HideOnBackButton final : public platform::EngineComponent,
                               public platform::JsonFields,
                               public IElementShowHandler,
                               public IElementHideHandler,
                               public IBackButtonHandler {
 public:
  HideOnBackButton() = default;
  // Leaves uiElement empty: a clone has not been shown yet and must not hide the element of its
  // source.
  HideOnBackButton(const HideOnBackButton& other)
      : platform::EngineComponent(other), platform::JsonFields(other), IElementShowHandler(other), IElementHideHandler(other), IBackButtonHandler(other) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HideOnBackButton>(*this); }

  // Shows and hides are both taken in any mode, so a registration made in one mode is also removed
  // by a hide in another.
  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;
  void OnBackButton() override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}

 private:
  // Shares ownership with the pointer that already owns the component, which must therefore be
  // held by a shared_ptr.
  std::shared_ptr<IBackButtonHandler> Self();

  platform::ObjectHandle<UIElement> uiElement;
};

}  // namespace core
