/*
 * Declares a component that carries one progress value with its entity and keeps it through binary
 * saving and loading.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// A progress kept on an entity.
class ProgressComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ProgressComponent;

  ProgressComponent() = default;
  // The blank form starts at 0 as well, because the field's initializer serves both constructors.
  explicit ProgressComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  float progress = 0;
};

}  // namespace core
