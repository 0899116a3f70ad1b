/*
 * Makes ids from entities, hashes and prints them, and stores them as the guid followed by the
 * dimension; the load has to read in that same order.
 */
#include "framework/entities/core/EntityId.h"

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

EntityId::EntityId(const Entity& entity) : guid(entity.Guid()), dimensionName(entity.GetDimensionName()) {}

std::int32_t EntityId::GetHashCode() const {
  // The inner casts keep only the low byte, and the unsigned arithmetic wraps on overflow where
  // signed arithmetic would be undefined. Guid 42 with a dimension byte of 3 gives 3000042.
  const std::uint32_t dimensionByte = static_cast<std::uint8_t>(static_cast<std::int32_t>(dimensionName));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(guid) + dimensionByte * 1000000u);
}

std::string EntityId::ToString() const {
  // The empty id is printed without a lookup; another id takes the text of its live entity if one
  // is found.
  if (IsEmpty()) return fmt::format("{}, {}", core::ToString(dimensionName), guid);
  if (const auto entity = EntityBindingsUtility::Entity(*this)) return entity->ToString();
  return fmt::format("{}, {} (no entity)", core::ToString(dimensionName), guid);
}

void EntityId::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(guid);
  WriteDimensionName(writer, dimensionName);
}

void EntityId::LoadBinary(BinaryReader& reader, SerializationContext*) {
  guid = reader.ReadInt32();
  dimensionName = ReadDimensionName(reader);
}

}  // namespace core
