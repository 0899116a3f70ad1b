/*
 * Writes and reads the reference list as a count followed by that many records in list order, so a
 * change to one method's layout needs the same change in the other.
 */
#include "framework/entities/references/ReferencesComponent.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace core {

void ReferencesComponent::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  if (!WriteGeneralCollectionData(writer, references.size(), context, true)) return;
  for (const EntityReference& reference : references) BinarySerializerRuntime::Serialize(reference, writer, context);
}

void ReferencesComponent::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  const std::int32_t count = ReadCollectionLength(reader, true);
  std::vector<EntityReference> loaded;
  loaded.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) loaded.push_back(*BinarySerializerRuntime::Deserialize<EntityReference>(reader, context));
  // The list is replaced only after the last record is read, so a throw midway leaves the old
  // references in place.
  references = std::move(loaded);
}

}  // namespace core
