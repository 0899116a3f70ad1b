#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/effects/GameEffectModifier.h"
#include "platform/core/JsonFields.h"

namespace project {

// How a buff scales the stat effects of game events; designer data of a buff blueprint.
class GameEffectModifiersComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEffectModifiersComponent;
  static constexpr bool ReadOnly = true;

  GameEffectModifiersComponent() = default;
  explicit GameEffectModifiersComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<GameEffectModifier> modifiers;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("modifiers", modifiers); }
};

}  // namespace project
