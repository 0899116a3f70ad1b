#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// The id of the blueprint the entity was built from; the entity finds its blueprint by it.
class BlueprintComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::BlueprintComponent;

  BlueprintComponent() = default;
  explicit BlueprintComponent(BlankTag) {}
  explicit BlueprintComponent(std::string blueprintName) : blueprintName(std::move(blueprintName)) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::string blueprintName;
};

}  // namespace core
