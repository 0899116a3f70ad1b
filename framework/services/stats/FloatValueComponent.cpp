/*
 * Writes and reads the component's single float, with no version or length around it, so both
 * sides must keep to the same width.
 */
#include "framework/services/stats/FloatValueComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void FloatValueComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteSingle(floatValue); }

void FloatValueComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { floatValue = reader.ReadSingle(); }

}  // namespace core
