#include "game/life/races/AvatarsInfoComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void AvatarsInfoComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteString(avatarId); }

void AvatarsInfoComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { avatarId = reader.ReadString(); }

}  // namespace project
