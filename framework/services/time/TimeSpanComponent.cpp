/*
 * Stores the span as one 64-bit tick count and rebuilds it from that number, so a save and load
 * loses no precision.
 */
#include "framework/services/time/TimeSpanComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void TimeSpanComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteInt64(timeSpan.Ticks()); }

void TimeSpanComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { timeSpan = TimeSpan(reader.ReadInt64()); }

}  // namespace core
