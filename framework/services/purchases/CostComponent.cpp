/*
 * Saves and loads the price as a single int32, without using the serialization context.
 */
#include "framework/services/purchases/CostComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void CostComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteInt32(cost); }

// Must read the same width SaveBinary writes, or the data after it is misread.
void CostComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { cost = reader.ReadInt32(); }

}  // namespace core
