#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// An entity's sets of referenced entities, one set per context, the contexts in the order they were
// first asked for. Edited only through EntityReferenceUtility.
class MultiReferencesComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::MultiReferencesComponent;
  using Entry = std::pair<TypeAlias, std::shared_ptr<EntityIdSet>>;

  MultiReferencesComponent() = default;
  explicit MultiReferencesComponent(BlankTag) {}

  // The live set of the context, or nothing.
  std::shared_ptr<EntityIdSet> Find(TypeAlias context) const;
  // The live set of the context, made and stored when absent.
  std::shared_ptr<EntityIdSet> GetOrAdd(TypeAlias context);
  const std::vector<Entry>& Entries() const { return references; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  // An int32 number of contexts; per context its alias, an int32 count and the tagged ids. A context
  // read twice raises DuplicateKeyException; an id repeated within one set is kept once.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  std::vector<Entry> references;
};

}  // namespace core
