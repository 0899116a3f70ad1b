#pragma once

#include "framework/ui/handlers/TweenTransition.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"

namespace core {

// Scales a rectangle uniformly from one size to another. Designer fields: "info", "from" (1), "to" (1),
// "transform" (a path).
class ScaleTransition final : public TweenTransition {
 public:
  float from = 1;
  float to = 1;
  platform::SceneReference<platform::RectTransform> transform;

  void Play() override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor, const std::string& field) override {
    visitor.Required(field + ".transform", transform);
  }

 protected:
  std::shared_ptr<platform::Tween> BaseTween() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    TweenTransition::VisitJsonFields(visitor);
    visitor.Field("from", from);
    visitor.Field("to", to);
    visitor.Field("transform", transform);
  }
};

}  // namespace core
