/*
 * Stores the instance's progress as three bare values without names or a version, so the read
 * order must match the write order exactly. Swapping the two flags on one side would load without
 * an error.
 */
#include "game/events/gameevents/GameEventStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void GameEventStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteBool(isPrepared);
  writer.WriteBool(isOccured);
  writer.WriteInt32(turnOfOccurrence);
}

void GameEventStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  isPrepared = reader.ReadBool();
  isOccured = reader.ReadBool();
  turnOfOccurrence = reader.ReadInt32();
}

}  // namespace project
