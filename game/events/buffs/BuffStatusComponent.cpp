/*
 * Saves and loads the turn count as a single int32; both sides must change together, or the reader
 * loses its place in the data.
 */
#include "game/events/buffs/BuffStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void BuffStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteInt32(turnsPassed); }

void BuffStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { turnsPassed = reader.ReadInt32(); }

}  // namespace project
