/*
 * Writes and reads the status as a single byte, the whole saved form of the component.
 */
#include "game/life/creatures/CharacterStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void CharacterStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteByte(static_cast<std::uint8_t>(status));
}

void CharacterStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  status = static_cast<CharacterStatus>(reader.ReadByte());
  // The flag is not in the saved data, so it is set here even if this object had it cleared before
  // loading.
  isLaunchOnDieEvent = true;
}

}  // namespace project
