/*
 * Saves and loads the tenure as one 32-bit integer; both sides must keep that width, or whatever
 * follows in the stream is misread.
 */
#include "game/life/creatures/TenureComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void TenureComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteInt32(tenure); }

void TenureComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { tenure = reader.ReadInt32(); }

}  // namespace project
