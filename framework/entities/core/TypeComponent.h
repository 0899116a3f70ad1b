#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/EngineJson.h"

namespace core {

// The entity's type: the alias that chooses its main controller.
class TypeComponent final : public Component, public IBinarySerializable, public platform::IEngineJsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TypeComponent;
  static constexpr bool JsonComponent = true;

  TypeComponent() = default;
  explicit TypeComponent(TypeAlias alias) : alias(alias) {}

  // Raises ArgumentException "Не задан TypeAlias" while unset.
  TypeAlias GetAlias() const;
  void SetAlias(TypeAlias value) { alias = value; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;
  void WriteJsonFields(nlohmann::json& fields) const override;
  void ReadJsonFields(const nlohmann::json& fields) override;

  TypeAlias alias = TypeAlias::None;
};

}  // namespace core
