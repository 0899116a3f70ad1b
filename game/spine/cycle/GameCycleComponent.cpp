/*
 * Stores the state as its number and casts it back without a range check, so the enum's numbers
 * must stay as they are.
 */
#include "game/spine/cycle/GameCycleComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void GameCycleComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteInt32(static_cast<std::int32_t>(gameCycleState));
}

void GameCycleComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  gameCycleState = static_cast<GameCycleState>(reader.ReadInt32());
}

}  // namespace project
