#pragma once

#include <memory>

#include "framework/ui/handlers/ElementHideHandler.h"

namespace core {

// Destroys its own object, at once or by a timed call. Designer fields: "mode", "delay" (0).
class DestroyHideHandler final : public ElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<DestroyHideHandler>(*this); }

  float delay = 0;

  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ElementHideHandler::VisitJsonFields(visitor);
    visitor.Field("delay", delay);
  }
};

}  // namespace core
