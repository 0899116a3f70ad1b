/*
 * Stores the sets as a list of pairs searched linearly by context, which keeps the order of first
 * use and writes it out unchanged. GetOrAdd and LoadBinary keep each context unique.
 */
#include "framework/entities/references/MultiReferencesComponent.h"

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/EntityIdCollections.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "platform/core/Exceptions.h"

namespace core {

std::shared_ptr<EntityIdSet> MultiReferencesComponent::Find(TypeAlias context) const {
  for (const auto& [alias, set] : references)
    if (alias == context) return set;
  return nullptr;
}

std::shared_ptr<EntityIdSet> MultiReferencesComponent::GetOrAdd(TypeAlias context) {
  if (auto present = Find(context)) return present;
  // The returned pointer shares the stored set, so it stays usable when the list later grows and
  // moves its entries.
  return references.emplace_back(context, std::make_shared<EntityIdSet>()).second;
}

void MultiReferencesComponent::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  if (!WriteGeneralCollectionData(writer, references.size(), context)) return;
  for (const auto& [alias, set] : references) {
    WriteTypeAlias(writer, alias);
    WritePrimitivesCollection(writer, set->Items(), context);
  }
}

void MultiReferencesComponent::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  // Read into a local list first, so an exception midway leaves the current references untouched.
  std::vector<Entry> loaded;
  const std::int32_t contexts = ReadCollectionLength(reader);
  for (std::int32_t i = 0; i < contexts; ++i) {
    const TypeAlias alias = ReadTypeAlias(reader);
    for (const auto& entry : loaded)
      if (entry.first == alias)
        throw platform::DuplicateKeyException(
            fmt::format("The context {} appears twice in the multi-references", core::ToString(alias)));
    auto set = std::make_shared<EntityIdSet>();
    // Add drops repeats and keeps the first position: ids 5, 7, 5 load as 5, 7.
    for (const EntityId& id : ReadEntityIdList(reader, context)) set->Add(id);
    loaded.emplace_back(alias, std::move(set));
  }
  // Replaces the set objects themselves, so pointers obtained before the load still refer to the
  // old sets.
  references = std::move(loaded);
}

}  // namespace core
