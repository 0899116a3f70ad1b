/*
 * Saves and loads the component as a single string, passed through as it is, whether or not it is
 * one of the named words.
 */
#include "framework/entities/core/InterruptionComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void InterruptionComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteString(interruptionContext);
}

void InterruptionComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  interruptionContext = reader.ReadString();
}

}  // namespace core
