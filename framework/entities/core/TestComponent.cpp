/*
 * Saves and loads the three test fields as a bare sequence without names, so both methods must
 * keep the same order and the same number widths.
 */
#include "framework/entities/core/TestComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void TestComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteString(testString);
  writer.WriteInt32(testInt);
  writer.WriteUInt16(static_cast<std::uint16_t>(refAlias));
}

void TestComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  testString = reader.ReadString();
  testInt = reader.ReadInt32();
  refAlias = static_cast<TypeAlias>(reader.ReadUInt16());
}

}  // namespace core
