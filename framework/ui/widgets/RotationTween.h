#pragma once

#include <memory>

#include "framework/ui/widgets/TweenElement.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorJson.h"

namespace core {

// Turns its object by the angles again and again, beyond full turns, linearly; plays from the start.
// Designer fields: "startOnStart", "targetRotation" (Euler degrees), "duration" (3).
class RotationTween final : public TweenElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RotationTween>(*this); }

  platform::Vector3 targetRotation;
  float duration = 3;

 protected:
  std::shared_ptr<platform::Tween> CreateTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenElement::VisitJsonFields(visitor);
    visitor.Field("targetRotation", targetRotation);
    visitor.Field("duration", duration);
  }
};

}  // namespace core
