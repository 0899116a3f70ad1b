/*
 * Writes and reads a problem's status and turns; both methods must keep the same field order and
 * widths, or saved games are misread.
 */
#include "game/events/problems/ProblemStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void ProblemStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteByte(static_cast<std::uint8_t>(status));
  writer.WriteInt32(turnCreated);
  writer.WriteInt32(turnFinished);
}

void ProblemStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  // The byte is not range-checked: a 7 stays 7, and ProblemsManager::OnStatus logs it.
  status = static_cast<ProblemStatus>(reader.ReadByte());
  turnCreated = reader.ReadInt32();
  turnFinished = reader.ReadInt32();
}

}  // namespace project
