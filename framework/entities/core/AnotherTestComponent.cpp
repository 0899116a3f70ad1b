/*
 * Writes and reads the test component's binary form, a single float.
 */
#include "framework/entities/core/AnotherTestComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void AnotherTestComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteSingle(anotherTestFloatt);
}

void AnotherTestComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  anotherTestFloatt = reader.ReadSingle();
  // Not part of the binary data, so it is reset rather than left at an earlier value.
  restrictTest = TypeAlias::None;
}

}  // namespace core
