/*
 * Saves and restores the chosen variant index as a single 32-bit integer; LoadBinary must read
 * exactly what SaveBinary writes, in the same order.
 */
#include "game/events/households/HouseholdStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void HouseholdStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteInt32(chosenVariantIndex);
}

void HouseholdStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  chosenVariantIndex = reader.ReadInt32();
}

}  // namespace project
