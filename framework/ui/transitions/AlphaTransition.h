#pragma once

#include <memory>

#include "framework/ui/transitions/HandlerTween.h"
#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/ui/Image.h"

namespace core {

// Fades an image per state. Designer fields: "target" (a path), "transitionDuration", "normalAlpha"
// (1), "enablePressed" (false), "pressedAlpha" (1), "enableDisabled" (false), "disabledAlpha" (0).
class AlphaTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AlphaTransition>(*this); }

  platform::SceneReference<platform::Image> target;
  float transitionDuration = 0;
  float normalAlpha = 1;
  bool enablePressed = false;
  float pressedAlpha = 1;
  bool enableDisabled = false;
  float disabledAlpha = 0;

  void OnNormal() override { PerformTransition(normalAlpha); }
  void OnPressed() override {
    if (enablePressed) PerformTransition(pressedAlpha);
  }
  void OnDisabledState() override {
    if (enableDisabled) PerformTransition(disabledAlpha);
  }
  // The same fade to any alpha.
  void PerformTransition(float alpha);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("target", target); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  HandlerTween tween;
};

}  // namespace core
