/*
 * Writes and reads the invoker's id through the framework's object serialization; both directions
 * must keep the same form, or existing saves stop loading.
 */
#include "game/life/generation/InvokerComponent.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace project {

void InvokerComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  core::WriteObject(writer, invoker, context);
}

void InvokerComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  invoker = *core::ReadObject<core::EntityId>(reader, context);
}

}  // namespace project
