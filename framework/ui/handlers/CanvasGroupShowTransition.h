#pragma once

#include "framework/ui/handlers/TweenTransition.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/CanvasGroup.h"

namespace core {

// Fades a canvas group in, interactive at once. Designer fields: "info", "canvasGroup" (a path).
class CanvasGroupShowTransition final : public TweenTransition {
 public:
  platform::SceneReference<platform::CanvasGroup> canvasGroup;

  void Play() override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor, const std::string& field) override {
    visitor.Required(field + ".canvasGroup", canvasGroup);
  }

 protected:
  std::shared_ptr<platform::Tween> BaseTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenTransition::VisitJsonFields(visitor);
    visitor.Field("canvasGroup", canvasGroup);
  }
};

}  // namespace core
