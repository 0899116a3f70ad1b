#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/EngineJson.h"

namespace core {

// A second test component; only its float is saved.
class AnotherTestComponent final : public Component, public IBinarySerializable, public platform::IEngineJsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::AnotherTestComponent;
  static constexpr bool JsonComponent = true;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;
  void WriteJsonFields(nlohmann::json& fields) const override;
  void ReadJsonFields(const nlohmann::json& fields) override;

  float anotherTestFloatt = 0.0f;
  TypeAlias restrictTest = TypeAlias::None;
};

}  // namespace core
