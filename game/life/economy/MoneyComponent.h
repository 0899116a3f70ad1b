#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// An old money record nothing reads any more; kept so that saves holding it still load.
class MoneyComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::MoneyComponent;

  MoneyComponent() = default;
  explicit MoneyComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::int32_t money = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("money", money); }
};

}  // namespace project
