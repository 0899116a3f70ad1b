#pragma once

#include <memory>

#include "framework/ui/widgets/TweenElement.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Gradient.h"

namespace core {

// Moves a gradient's two colours to the targets and back, forever, linearly; made paused.
// Designer fields: "startOnStart", "gradient" (a path), "color1", "color2", "duration1" (seconds).
class GradientTween final : public TweenElement, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GradientTween>(*this); }

  platform::SceneReference<platform::Gradient> gradient;
  platform::Color color1 = platform::Color::White();
  platform::Color color2 = platform::Color::White();
  float duration1 = 1;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("gradient", gradient); }

 protected:
  std::shared_ptr<platform::Tween> CreateTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenElement::VisitJsonFields(visitor);
    visitor.Field("gradient", gradient);
    visitor.Field("color1", color1);
    visitor.Field("color2", color2);
    visitor.Field("duration1", duration1);
  }
};

}  // namespace core
