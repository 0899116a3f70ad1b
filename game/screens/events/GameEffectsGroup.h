#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/events/GameEffectResultsGroup.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"

namespace project {

// The effect results that concern one character, under a header naming whose they are; one card per
// result. Shown with a GameEffectResultsGroup, anything else is ignored.
// Designer fields: the group's, and "header" (path).
class GameEffectsGroup final : public core::UiElementsGroup {
 public:
  GameEffectsGroup() = default;
  GameEffectsGroup(const GameEffectsGroup& other) : core::UiElementsGroup(other), header(other.header) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GameEffectsGroup>(*this); }

  platform::SceneReference<platform::Text> header;

  bool CanShow(const core::UiContext& context) override { return context.Is<GameEffectResultsGroup>(); }
  // "Effects:" for the hero; "Effects (full name, relation):" for another character; "Effects (name):"
  // for anything else, "???" without a name.
  static std::string HeaderText(const core::EntityId& key);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void ShowChildren(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
