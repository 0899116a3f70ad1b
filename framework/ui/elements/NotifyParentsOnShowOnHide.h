#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Tells the nearest ancestor that hears IChildElementStatusChangedHandler (the screen manager above
// the screen roots) that its element was shown or hidden, for every mode. On a root object, nobody.
class NotifyParentsOnShowOnHide final : public platform::EngineComponent,
                                        public platform::JsonFields,
                                        public IElementShowHandler,
                                        public IElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<NotifyParentsOnShowOnHide>(*this);
  }

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
};

}  // namespace core
