#pragma once

#include <memory>

#include "framework/ui/widgets/ProgressBar.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"

namespace core {

// A bar with round ends: while the filled part is narrower than one circle it is drawn as a masked
// semicircle, wider as the stretched rounded piece. Designer fields: "reverse", "back", "frontCircle",
// "frontSemicircleMask" (paths), "circleDiameter" (64).
class RoundedProgressBar final : public ProgressBar, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RoundedProgressBar>(*this); }

  platform::SceneReference<platform::RectTransform> back;
  platform::SceneReference<platform::RectTransform> frontCircle;
  platform::SceneReference<platform::RectTransform> frontSemicircleMask;
  float circleDiameter = 64;

  // Ignored while the back has no width yet (before layout).
  void SetValue(float value) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Required("back", back);
    visitor.Required("frontCircle", frontCircle);
    visitor.Required("frontSemicircleMask", frontSemicircleMask);
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ProgressBar::VisitJsonFields(visitor);
    visitor.Field("back", back);
    visitor.Field("frontCircle", frontCircle);
    visitor.Field("frontSemicircleMask", frontSemicircleMask);
    visitor.Field("circleDiameter", circleDiameter);
  }
};

}  // namespace core
