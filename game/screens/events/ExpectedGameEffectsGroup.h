#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsGroup.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"

namespace project {

// The effects a choice would apply (a list of game effects), one expected-effect card each; an empty
// list shows the shared words for no effects instead. Shown with anything but a list, it shows neither.
// Designer fields: the group's, and "noEffectsText" (path).
class ExpectedGameEffectsGroup final : public core::UiElementsGroup {
 public:
  ExpectedGameEffectsGroup() = default;
  ExpectedGameEffectsGroup(const ExpectedGameEffectsGroup& other) : core::UiElementsGroup(other), noEffectsText(other.noEffectsText) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ExpectedGameEffectsGroup>(*this); }

  platform::SceneReference<platform::Text> noEffectsText;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void ShowChildren(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void NameNoEffects();

  bool named = false;
};

}  // namespace project
