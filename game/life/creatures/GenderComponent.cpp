#include "game/life/creatures/GenderComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void GenderComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteByte(static_cast<std::uint8_t>(gender));
}

void GenderComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  gender = static_cast<Gender>(reader.ReadByte());
}

}  // namespace project
