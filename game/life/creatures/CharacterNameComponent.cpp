/*
 * Derives the surname from the family's pair and stores all name parts. The binary layout is first
 * name, surname, then the pair, and saving and loading must keep that same order.
 */
#include "game/life/creatures/CharacterNameComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

// The form is picked once: a later change of gender leaves the surname as it is until this is
// called again.
void CharacterNameComponent::SetSurname(const SurnamePair& pair, Gender gender) {
  surnamePair = pair;
  surname = pair.GetSurname(gender);
}

void CharacterNameComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  writer.WriteString(name);
  writer.WriteString(surname);
  core::WriteObject(writer, surnamePair, context);
}

void CharacterNameComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  name = reader.ReadString();
  surname = reader.ReadString();
  surnamePair = *core::ReadObject<SurnamePair>(reader, context);
}

}  // namespace project
