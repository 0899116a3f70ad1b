/*
 * Formats a version as text and saves it as three bytes, read back in the order they were written.
 */
#include "framework/services/versions/VersionComponent.h"

#include <fmt/format.h>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

std::string VersionComponent::ToString() const { return fmt::format("{}-{}-{}", major, minor, build); }

// Values from 0 to 255 survive a save and load; a build of 300 is written as 300 - 256 = 44.
void VersionComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteByte(static_cast<std::uint8_t>(major));
  writer.WriteByte(static_cast<std::uint8_t>(minor));
  writer.WriteByte(static_cast<std::uint8_t>(build));
}

void VersionComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  major = reader.ReadByte();
  minor = reader.ReadByte();
  build = reader.ReadByte();
}

}  // namespace core
