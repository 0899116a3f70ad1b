/*
 * Stores the outcome record behind a presence flag, so a null record survives a save and load.
 */
#include "framework/entities/core/ProcessArgsComponent.h"

#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

void ProcessArgsComponent::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  writer.WriteBool(processArgs != nullptr);
  if (processArgs) BinarySerializerRuntime::Serialize(*processArgs, writer, context);
}

void ProcessArgsComponent::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  // When the flag is false no record follows, and the pointer becomes null.
  processArgs = reader.ReadBool() ? BinarySerializerRuntime::Deserialize<ProcessArgs>(reader, context) : nullptr;
}

}  // namespace core
