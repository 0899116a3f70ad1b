/*
 * Saves and loads a lock as nothing but its holder's id, handing both directions to the shared
 * binary serializer.
 */
#include "framework/entities/core/LockComponent.h"

#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

void LockComponent::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  BinarySerializerRuntime::Serialize(lockSource, writer, context);
}

void LockComponent::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  BinarySerializerRuntime::DeserializeInto(lockSource, reader, context);
}

}  // namespace core
