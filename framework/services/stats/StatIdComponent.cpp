/*
 * Saves and loads the target stat's alias as the record's whole binary form, so the two bodies
 * must change together.
 */
#include "framework/services/stats/StatIdComponent.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace core {

void StatIdComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { WriteTypeAlias(writer, statId); }

void StatIdComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { statId = ReadTypeAlias(reader); }

}  // namespace core
