/*
 * Stores the text as the record's only binary content, with no version or presence mark, so reader
 * and writer must keep matching.
 */
#include "framework/services/stats/StringValueComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void StringValueComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteString(stringValue); }

void StringValueComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { stringValue = reader.ReadString(); }

}  // namespace core
