/*
 * Saves and restores the list of hobby indexes, keeping order and duplicates.
 */
#include "game/life/traits/CharacterHobbiesComponent.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace project {

void CharacterHobbiesComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  core::WritePrimitivesCollection(writer, std::span<const std::int32_t>(chosenHobbiesIndexes), context);
}

void CharacterHobbiesComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  // Replaces the whole list rather than appending. Indexes are not checked here;
  // HobbiesManager::GetHobbies handles those outside its list.
  chosenHobbiesIndexes = core::ReadIntList(reader);
}

}  // namespace project
