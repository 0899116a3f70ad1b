/*
 * Drives a list of authored animations from the element's show and hide: a show restarts each one
 * and a hide completes it, so the end state is what stays behind. References that resolve to
 * nothing are skipped.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/TweenAnimation.h"

namespace core {

// Replays authored tween animations when shown and jumps them to their end when hidden.
// Designer field: "onShowAnimations" (paths to objects carrying one).
class TweenAnimationsUIElement final : public UIElement, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<TweenAnimationsUIElement>(*this);
  }

  std::vector<platform::SceneReference<platform::TweenAnimation>> onShowAnimations;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    // Each entry is reported under its own name, onShowAnimations[0], onShowAnimations[1] and so
    // on, which tells a missing one apart from the others.
    for (std::size_t i = 0; i < onShowAnimations.size(); ++i)
      visitor.Required("onShowAnimations[" + std::to_string(i) + "]", onShowAnimations[i]);
  }

 protected:
  // The context and the mode play no part: a show replays from the start even when the animations
  // are still running.
  void OnShow(const UiContext&, TransitionMode) override {
    for (const auto& reference : onShowAnimations)
      if (const auto animation = reference.Get()) {
        animation->GetTween();
        animation->RestartTween();
      }
  }
  void OnHide(TransitionMode) override {
    for (const auto& reference : onShowAnimations)
      if (const auto animation = reference.Get()) animation->CompleteTween();
  }
  // The base call keeps UIElement's own fields among those visited.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    UIElement::VisitJsonFields(visitor);
    visitor.Field("onShowAnimations", onShowAnimations);
  }
};

}  // namespace core
