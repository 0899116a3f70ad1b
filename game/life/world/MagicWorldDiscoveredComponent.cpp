/*
 * Stores the discovery flag as a single bool and restores it.
 */
#include "game/life/world/MagicWorldDiscoveredComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void MagicWorldDiscoveredComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteBool(isMagicWorldDiscovered);
}

// Reads exactly what SaveBinary wrote; a value added to one must be added to the other, at the
// same position.
void MagicWorldDiscoveredComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  isMagicWorldDiscovered = reader.ReadBool();
}

}  // namespace project
