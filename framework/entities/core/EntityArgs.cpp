/*
 * Reduces an entity to its id when the arguments are made, and saves and loads them as that one
 * nested id record, so no entity is held here.
 */
#include "framework/entities/core/EntityArgs.h"

#include "framework/entities/core/Entity.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

EntityArgs::EntityArgs(const Entity& entity) : target(entity.Id()) {}

void EntityArgs::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  BinarySerializerRuntime::Serialize(target, writer, context);
}

void EntityArgs::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  BinarySerializerRuntime::DeserializeInto(target, reader, context);
}

}  // namespace core
