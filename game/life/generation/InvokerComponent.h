#pragma once

#include "framework/entities/core/Component.h"
#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace project {

// Who caused a generated creature's creation (the hero for its relatives); kept and saved for life.
class InvokerComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::InvokerComponent;
  InvokerComponent() = default;
  explicit InvokerComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The id as a nested tagged record.
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  core::EntityId invoker;
};

}  // namespace project
