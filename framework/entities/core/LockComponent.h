/*
 * Marks an entity as locked by keeping the id of the holder. The locked state is worked out from
 * that id on each call, so there is no separate flag to keep in step when lockSource is assigned.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Who holds the entity locked; the empty id means nobody.
class LockComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::LockComponent;

  LockComponent() = default;
  explicit LockComponent(BlankTag) {}

  bool IsLocked() const { return !lockSource.IsEmpty(); }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  EntityId lockSource;
};

}  // namespace core
