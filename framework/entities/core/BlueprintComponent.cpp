/*
 * Stores the blueprint id as one bare string with no tag or version, so saving and loading must
 * change together.
 */
#include "framework/entities/core/BlueprintComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void BlueprintComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteString(blueprintName); }
void BlueprintComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { blueprintName = reader.ReadString(); }

}  // namespace core
