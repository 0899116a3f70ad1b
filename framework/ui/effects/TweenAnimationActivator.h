#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/TweenAnimation.h"

namespace core {

// Plays an authored tween from its start, delay included, each time its object is switched on (a
// pooled effect shown again). Designer field: "tweenAnimation" (a path).
class TweenAnimationActivator final : public platform::EngineComponent,
                                      public platform::JsonFields,
                                      public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TweenAnimationActivator>(*this); }

  platform::SceneReference<platform::TweenAnimation> tweenAnimation;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("tweenAnimation", tweenAnimation); }

 protected:
  void OnEnabled() override {
    if (const auto animation = tweenAnimation.Get()) animation->RestartTween();
  }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("tweenAnimation", tweenAnimation); }
};

}  // namespace core
