/*
 * Writes the status as the enum's own number and casts it back on load, so renumbering a flag
 * would change the meaning of existing saves.
 */
#include "framework/services/scenarios/ScenarioStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void ScenarioStatusComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(static_cast<std::int32_t>(status));
}

void ScenarioStatusComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  status = static_cast<ScenarioStatus>(reader.ReadInt32());
}

}  // namespace core
