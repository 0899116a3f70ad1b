/*
 * Writes and reads the turn state as a bare sequence of values.
 */
#include "game/life/turns/TurnComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void TurnComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteInt32(currentTurn);
  writer.WriteBool(isAwaitingEventsToEndTurn);
}

// No names or tags are stored, so the reads must follow SaveBinary's order and types exactly.
void TurnComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  currentTurn = reader.ReadInt32();
  isAwaitingEventsToEndTurn = reader.ReadBool();
}

}  // namespace project
