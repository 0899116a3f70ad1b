/*
 * Writes ids as a count header followed by one record per id, and reads them back the same way;
 * writer and reader must agree on isByteLength.
 */
#include "framework/entities/core/EntityIdCollections.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const EntityId> ids, SerializationContext* context,
                               bool isByteLength) {
  // When the header call returns false, no records follow it.
  if (!WriteGeneralCollectionData(writer, ids.size(), context, isByteLength)) return;
  for (const EntityId& id : ids) BinarySerializerRuntime::Serialize(id, writer, context);
}

std::vector<EntityId> ReadEntityIdList(BinaryReader& reader, SerializationContext* context, bool isByteLength) {
  const std::int32_t count = ReadCollectionLength(reader, isByteLength);
  // Alias, guid and dimension byte per id.
  constexpr std::size_t idRecordBytes = 7;
  // Asked for before the list is allocated, so that a count beyond the remaining data is caught
  // early; 3 ids need 21 bytes.
  reader.EnsureAvailable(static_cast<std::size_t>(count) * idRecordBytes);
  std::vector<EntityId> ids(static_cast<std::size_t>(count));
  for (EntityId& id : ids) BinarySerializerRuntime::DeserializeInto(id, reader, context);
  return ids;
}

}  // namespace core
