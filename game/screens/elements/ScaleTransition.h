#pragma once

#include <memory>

#include "framework/ui/transitions/HandlerTween.h"
#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace project {

// The game's buttons shrink a little while pressed and grow back when let go; a disabled button
// keeps its size. Designer fields: "target" (a path), "pressedScale" ([0.95, 0.95]),
// "transitionDuration" (0.1).
class ScaleTransition final : public core::TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ScaleTransition>(*this); }

  platform::SceneReference<platform::RectTransform> target;
  platform::Vector2 pressedScale{0.95f, 0.95f};
  float transitionDuration = 0.1f;

  void OnNormal() override;
  // The depth scale goes to 0 with the press; flat UI does not use it.
  void OnPressed() override;
  void OnDisabledState() override {}

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("target", target); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ScaleTo(platform::Vector3 scale);

  core::HandlerTween tween;
};

}  // namespace project
