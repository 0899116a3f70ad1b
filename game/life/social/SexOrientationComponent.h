/*
 * Holds one orientation value and carries it two ways: as a byte in binary saves and as a named
 * field for the JSON visitor. The two paths are separate, so a new field has to be added to both.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/social/SexOrientation.h"
#include "platform/core/JsonFields.h"

namespace project {

// A creature's sexual orientation.
class SexOrientationComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SexOrientationComponent;
  SexOrientationComponent() = default;
  explicit SexOrientationComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Stays Unknown until JSON, a load or other code sets it; SexOrientationsSettings::Name logs an
  // error for that value.
  SexOrientation sexOrientation = SexOrientation::Unknown;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("sexOrientation", sexOrientation); }
};

}  // namespace project
