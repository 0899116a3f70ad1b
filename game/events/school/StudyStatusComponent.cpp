/*
 * Stores the points as one bare int32 with no count or tag, so write and read must change together
 * or whatever follows in the stream is misread.
 */
#include "game/events/school/StudyStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void StudyStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteInt32(schoolPoints); }

void StudyStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { schoolPoints = reader.ReadInt32(); }

}  // namespace project
