/*
 * Saves and restores the progress as one single-precision float, without using the serialization
 * context.
 */
#include "framework/services/progress/ProgressComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void ProgressComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteSingle(progress); }

// Must read the same type SaveBinary writes, or the data after it is misread.
void ProgressComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { progress = reader.ReadSingle(); }

}  // namespace core
