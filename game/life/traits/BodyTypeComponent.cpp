/*
 * Keeps the body type in a save as a single byte.
 */
#include "game/life/traits/BodyTypeComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void BodyTypeComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  // The enum's numbers are the save format: Athletic is written as 3, so new kinds need unused
  // numbers and old ones must stay.
  writer.WriteByte(static_cast<std::uint8_t>(bodyTypeKind));
}

void BodyTypeComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  bodyTypeKind = static_cast<BodyTypeKind>(reader.ReadByte());
}

}  // namespace project
