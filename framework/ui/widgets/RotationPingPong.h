#pragma once

#include <memory>

#include "framework/ui/widgets/TweenElement.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/tweens/Ease.h"

namespace core {

// Rocks its object by the angles and back, forever, the short way round; plays from the start.
// Designer fields: "startOnStart", "targetRotation" (Euler degrees), "duration" (1), "ease" (OutQuad).
class RotationPingPong final : public TweenElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RotationPingPong>(*this); }

  platform::Vector3 targetRotation;
  float duration = 1;
  platform::Ease ease = platform::Ease::OutQuad;

 protected:
  std::shared_ptr<platform::Tween> CreateTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenElement::VisitJsonFields(visitor);
    visitor.Field("targetRotation", targetRotation);
    visitor.Field("duration", duration);
    visitor.Field("ease", ease);
  }
};

}  // namespace core
