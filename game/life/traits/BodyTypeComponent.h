/*
 * Stores which kind of body a character has, not the BodyType itself; the name and races are
 * looked up by kind through BodyTypeManager. The kind travels as a byte in binary saves and as a
 * named field in JSON.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/traits/BodyTypeKind.h"
#include "platform/core/JsonFields.h"

namespace project {

// A character's body type, by kind.
class BodyTypeComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BodyTypeComponent;
  BodyTypeComponent() = default;
  explicit BodyTypeComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Unknown until set; a lookup finds nothing for it unless the settings list an entry of that
  // kind.
  BodyTypeKind bodyTypeKind = BodyTypeKind::Unknown;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("bodyTypeKind", bodyTypeKind); }
};

}  // namespace project
