#pragma once

#include <memory>

#include "framework/ui/widgets/TweenElement.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorJson.h"

namespace core {

// Pulses its object's scale to the target and back, forever. Designer fields: "startOnStart",
// "targetScale" ([1.2, 1.2, 1.2]), "duration" (3).
class ScaleTween final : public TweenElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ScaleTween>(*this); }

  platform::Vector3 targetScale{1.2f, 1.2f, 1.2f};
  float duration = 3;

 protected:
  std::shared_ptr<platform::Tween> CreateTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenElement::VisitJsonFields(visitor);
    visitor.Field("targetScale", targetScale);
    visitor.Field("duration", duration);
  }
};

}  // namespace core
