#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tweens/Ease.h"
#include "platform/ui/RectTransform.h"

namespace core {

// Slides a rectangle's anchored position per state; every tween on the rectangle stops first.
// Designer fields: "target" (a path), "transitionDuration", "ease" (Linear), "normalPosition",
// "enablePressedTransition", "pressedPosition", "enableDisabledTransition", "disabledPosition".
class MoveTargetTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<MoveTargetTransition>(*this); }

  platform::SceneReference<platform::RectTransform> target;
  float transitionDuration = 0;
  platform::Ease ease = platform::Ease::Linear;
  platform::Vector2 normalPosition;
  bool enablePressedTransition = false;
  platform::Vector2 pressedPosition;
  bool enableDisabledTransition = false;
  platform::Vector2 disabledPosition;

  void OnNormal() override { PerformTransition(normalPosition); }
  void OnPressed() override {
    if (enablePressedTransition) PerformTransition(pressedPosition);
  }
  void OnDisabledState() override {
    if (enableDisabledTransition) PerformTransition(disabledPosition);
  }
  void PerformTransition(platform::Vector2 position);

  // Authoring: the target's present anchored position becomes that state's.
  void BakeNormalPosition() { Bake(normalPosition); }
  void BakePressedPosition() { Bake(pressedPosition); }
  void BakeDisabledPosition() { Bake(disabledPosition); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("target", target); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Bake(platform::Vector2& position) const {
    if (const auto rect = target.Get()) position = rect->anchoredPosition;
  }
};

}  // namespace core
