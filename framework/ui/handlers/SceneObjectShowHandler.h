#pragma once

#include <memory>

#include "framework/ui/handlers/ElementShowHandler.h"

namespace core {

// Switches its own object off and on again (restarting what runs on it), at once or after a delay.
// Designer fields: "mode", "delay" (0).
class SceneObjectShowHandler final : public ElementShowHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SceneObjectShowHandler>(*this); }

  float delay = 0;

  void OnShow(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ElementShowHandler::VisitJsonFields(visitor);
    visitor.Field("delay", delay);
  }
};

}  // namespace core
