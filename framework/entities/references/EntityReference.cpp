/*
 * Builds, writes and reads a link made of a context alias and an entity id. Both directions handle
 * the context first, and that order must stay the same in each.
 */
#include "framework/entities/references/EntityReference.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace core {

// Only the id is taken from the entity, so no pointer to it is kept. In context(context) the outer
// name is the member and the inner one the parameter.
EntityReference::EntityReference(const Entity& entity, TypeAlias context) : context(context), entityId(entity) {}

void EntityReference::SaveBinary(BinaryWriter& writer, SerializationContext* serializationContext) const {
  WriteTypeAlias(writer, context);
  BinarySerializerRuntime::Serialize(entityId, writer, serializationContext);
}

void EntityReference::LoadBinary(BinaryReader& reader, SerializationContext* serializationContext) {
  context = ReadTypeAlias(reader);
  BinarySerializerRuntime::DeserializeInto(entityId, reader, serializationContext);
}

}  // namespace core
