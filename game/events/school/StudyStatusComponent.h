/*
 * Keeps one number per study in two stored forms, a binary body and a named JSON field. A new
 * field has to be added to both SaveBinary with LoadBinary and VisitJsonFields, or one of the
 * forms loses it.
 */
#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// The school points the player has put into a study this year.
class StudyStatusComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::StudyStatusComponent;
  StudyStatusComponent() = default;
  explicit StudyStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Stays 0 until points are set or loaded; nothing here holds it to the study's maximum.
  std::int32_t schoolPoints = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("schoolPoints", schoolPoints); }
};

}  // namespace project
