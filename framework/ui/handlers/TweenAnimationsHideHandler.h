/*
 * Starts a list of authored tween animations again when the element is hidden in a mode the base
 * class accepts. The animations live on other scene objects and are reached through references, so
 * this handler owns none of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/handlers/ElementHideHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/TweenAnimation.h"

namespace core {

// Replays authored tween animations from their start, delays included. Designer fields: "mode",
// "tweenAnimations" (paths to objects carrying one).
class TweenAnimationsHideHandler final : public ElementHideHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<TweenAnimationsHideHandler>(*this);
  }

  std::vector<platform::SceneReference<platform::TweenAnimation>> tweenAnimations;

  void OnHide(UIElement&, TransitionMode) override {
    // All the animations are restarted within this call, in list order, without one waiting for
    // another. An entry that resolves to nothing is skipped and the rest still run.
    for (const auto& reference : tweenAnimations)
      if (const auto animation = reference.Get()) animation->RestartTween();
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    for (std::size_t i = 0; i < tweenAnimations.size(); ++i)
      visitor.Required("tweenAnimations[" + std::to_string(i) + "]", tweenAnimations[i]);
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    // The base adds its own fields, so leaving out this call would drop "mode" from the JSON.
    ElementHideHandler::VisitJsonFields(visitor);
    visitor.Field("tweenAnimations", tweenAnimations);
  }
};

}  // namespace core
