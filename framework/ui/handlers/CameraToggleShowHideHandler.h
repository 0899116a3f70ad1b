#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A screen that covers the world turns the world camera off a little after it shows, and on again at
// once when it hides; a hide before the turn-off keeps the camera on. Designer field: "turnOffDelay"
// (0.4 s).
class CameraToggleShowHideHandler final : public platform::EngineComponent,
                                          public platform::JsonFields,
                                          public IElementShowHandler,
                                          public IElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<CameraToggleShowHideHandler>(*this);
  }

  float turnOffDelay = 0.4f;
  bool interruptTurnOff = false;

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("turnOffDelay", turnOffDelay); }
};

}  // namespace core
