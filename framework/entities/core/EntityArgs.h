#pragma once

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;

// Event arguments naming the entity a timer acts for.
class EntityArgs final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityArgs;

  EntityArgs() = default;
  explicit EntityArgs(const Entity& entity);

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  EntityId target;
};

}  // namespace core
