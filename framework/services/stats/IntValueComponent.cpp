/*
 * Writes and reads the component's single int32, with no version or length around it, so both
 * sides must keep to the same width.
 */
#include "framework/services/stats/IntValueComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void IntValueComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteInt32(intValue); }

void IntValueComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { intValue = reader.ReadInt32(); }

}  // namespace core
