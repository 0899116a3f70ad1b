/*
 * Saves and loads the amount as one 32-bit integer; both sides must keep that width, or later data
 * in the stream is misread.
 */
#include "game/life/economy/MoneyComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void MoneyComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteInt32(money); }

void MoneyComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { money = reader.ReadInt32(); }

}  // namespace project
