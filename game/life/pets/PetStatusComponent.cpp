/*
 * Writes and reads the saved body of a pet's status. Both methods must go through the same fields
 * in the same order, since no names or tags are written between them.
 */
#include "game/life/pets/PetStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void PetStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteString(petGameEventId);
  writer.WriteInt32(maxPetEventsPerYear);
  writer.WriteInt32(currentNumberOfPetEvents);
  writer.WriteByte(static_cast<std::uint8_t>(upkeepStatus));
}

void PetStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  petGameEventId = reader.ReadString();
  maxPetEventsPerYear = reader.ReadInt32();
  currentNumberOfPetEvents = reader.ReadInt32();
  // The enum's number itself is what was saved, so renumbering PetUpkeepStatus would change the
  // meaning of existing saves.
  upkeepStatus = static_cast<PetUpkeepStatus>(reader.ReadByte());
}

}  // namespace project
