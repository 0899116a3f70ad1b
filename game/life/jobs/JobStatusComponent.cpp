/*
 * Saves and restores an employment's status and turns as bare values without tags, so LoadBinary
 * must read them in exactly the order SaveBinary writes them.
 */
#include "game/life/jobs/JobStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void JobStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  // The enum's number itself is saved, so renumbering JobStatus would change the meaning of
  // existing saves.
  writer.WriteByte(static_cast<std::uint8_t>(jobStatus));
  writer.WriteInt32(startedTurn);
  writer.WriteInt32(endedTurn);
}

void JobStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  jobStatus = static_cast<JobStatus>(reader.ReadByte());
  startedTurn = reader.ReadInt32();
  endedTurn = reader.ReadInt32();
}

}  // namespace project
