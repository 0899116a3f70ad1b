/*
 * Writes the two victory flags as consecutive bools and reads them back.
 */
#include "game/life/world/LightAndDarknessStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void LightAndDarknessStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteBool(isLightWon);
  writer.WriteBool(isDarknessWon);
}

void LightAndDarknessStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  // The values carry no names, so the reading order must match SaveBinary: light first, then
  // darkness.
  isLightWon = reader.ReadBool();
  isDarknessWon = reader.ReadBool();
}

}  // namespace project
