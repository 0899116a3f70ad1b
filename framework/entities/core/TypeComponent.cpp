/*
 * Checks the entity's type when it is asked for, not when it is stored: an unset alias raises in
 * GetAlias, yet passes through saving and loading unchanged.
 */
#include "framework/entities/core/TypeComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"

namespace core {

TypeAlias TypeComponent::GetAlias() const {
  if (alias == TypeAlias::None) throw platform::ArgumentException("Не задан TypeAlias");
  return alias;
}

void TypeComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteUInt16(static_cast<std::uint16_t>(alias));
}

void TypeComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  // A saved None comes back as None, so the error appears at the next GetAlias.
  alias = static_cast<TypeAlias>(reader.ReadUInt16());
}

}  // namespace core
