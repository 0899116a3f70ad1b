#pragma once

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;

// One entity named under a context alias, by its persistent id, so the link survives a save.
class EntityReference final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityReference;

  EntityReference() = default;
  explicit EntityReference(BlankTag) {}
  // The entity's guid and dimension as they are now.
  EntityReference(const Entity& entity, TypeAlias context);

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The context, then the tagged id; an id record of another class raises InvalidCastException.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  TypeAlias context = TypeAlias::None;
  EntityId entityId;
};

}  // namespace core
