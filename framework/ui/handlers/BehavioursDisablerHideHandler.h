/*
 * Switches off a chosen set of components when its element hides. OnHide looks at neither the
 * element nor the mode it is given.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/handlers/ComponentList.h"
#include "framework/ui/handlers/ElementHideHandler.h"

namespace core {

// Disables listed components. Designer fields: "mode", "components" (paths to objects; the first
// component of each).
class BehavioursDisablerHideHandler final : public ElementHideHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<BehavioursDisablerHideHandler>(*this);
  }

  std::vector<platform::SceneReference<platform::EngineComponent>> components;

  void OnHide(UIElement&, TransitionMode) override {
    // A reference that resolves to no component is passed over, and the rest are still disabled.
    for (const auto& reference : components)
      if (const auto component = reference.Get()) component->SetEnabled(false);
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { ComponentList::Visit(visitor, "components", components); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    // The base class visits its own fields here; without this call they would be missing from the
    // JSON.
    ElementHideHandler::VisitJsonFields(visitor);
    visitor.Field("components", components);
  }
};

}  // namespace core
