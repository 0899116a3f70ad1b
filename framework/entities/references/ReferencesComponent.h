#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/references/EntityReference.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// An entity's single references: at most one entity per context, in the order each context was first
// set. Edited only through EntityReferenceUtility.
class ReferencesComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ReferencesComponent;

  ReferencesComponent() = default;
  explicit ReferencesComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  // A one-byte count, then the tagged references; more than 255 raise SerializationException before
  // anything is written.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::vector<EntityReference> references;
};

}  // namespace core
