#pragma once

#include <memory>

#include "framework/ui/handlers/ElementHideHandler.h"

namespace core {

// Switches its own object off when it is on, at once or after a delay. Designer fields: "mode",
// "delay" (0).
class SceneObjectHideHandler final : public ElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SceneObjectHideHandler>(*this); }

  float delay = 0;

  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ElementHideHandler::VisitJsonFields(visitor);
    visitor.Field("delay", delay);
  }
};

}  // namespace core
