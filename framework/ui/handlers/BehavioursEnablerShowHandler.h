/*
 * Switches on a chosen set of components when its element shows. The work is the same for whatever
 * element and mode OnShow receives.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/handlers/ComponentList.h"
#include "framework/ui/handlers/ElementShowHandler.h"

namespace core {

// Enables listed components. Designer fields: "mode", "components" (paths to objects; the first
// component of each).
class BehavioursEnablerShowHandler final : public ElementShowHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<BehavioursEnablerShowHandler>(*this);
  }

  std::vector<platform::SceneReference<platform::EngineComponent>> components;

  void OnShow(UIElement&, TransitionMode) override {
    // Components are enabled in list order, and an entry that resolves to nothing does not stop
    // those after it.
    for (const auto& reference : components)
      if (const auto component = reference.Get()) component->SetEnabled(true);
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { ComponentList::Visit(visitor, "components", components); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    // Keeps the fields of the base class in the JSON beside the list added here.
    ElementShowHandler::VisitJsonFields(visitor);
    visitor.Field("components", components);
  }
};

}  // namespace core
