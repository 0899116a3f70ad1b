/*
 * Keeps the orientation in a save as a single byte.
 */
#include "game/life/social/SexOrientationComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void SexOrientationComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  // The enum's numbers are the save format: Bisexual is written as 3, so renumbering the values
  // would change what existing saves mean.
  writer.WriteByte(static_cast<std::uint8_t>(sexOrientation));
}

void SexOrientationComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  sexOrientation = static_cast<SexOrientation>(reader.ReadByte());
}

}  // namespace project
