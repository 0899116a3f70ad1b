#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"
#include "platform/core/JsonFields.h"

namespace project {

// The game effects of a blueprint (a buff's per-turn effects, a vacancy's yearly ones); designer data.
class GameEffectsComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEffectsComponent;
  static constexpr bool ReadOnly = true;

  GameEffectsComponent() = default;
  explicit GameEffectsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Entries that did not read stay as empty slots and are skipped by every use.
  std::vector<RecordSlot<GameEffect>> gameEffects;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("gameEffects", gameEffects); }
};

}  // namespace project
