/*
 * A component around a single number of years, which is filled from designer JSON through
 * VisitJsonFields or from a save through LoadBinary, and stays 0 when neither supplies it.
 */
#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// Years a character worked outside the jobs it holds in the game (from generation).
class TenureComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::TenureComponent;
  TenureComponent() = default;
  explicit TenureComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::int32_t tenure = 0;

 protected:
  // The quoted name is the key in the JSON data, so it must change together with that data.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("tenure", tenure); }
};

}  // namespace project
