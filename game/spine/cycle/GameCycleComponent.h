#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/spine/cycle/GameCycleState.h"

namespace project {

// The game cycle's state on its AppTemp entity, so its changes reach the entity's observers.
// Saved as: gameCycleState (int32); the entity lives only in memory.
class GameCycleComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameCycleComponent;

  GameCycleComponent() = default;
  explicit GameCycleComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  GameCycleState gameCycleState = GameCycleState::None;
};

}  // namespace project
