/*
 * Keeps one index as a household's whole saved state, which the binary save and the JSON fields
 * both carry through the same member.
 */
#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// The index of the household's chosen variant; -1 while none is chosen.
class HouseholdStatusComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HouseholdStatusComponent;
  HouseholdStatusComponent() : chosenVariantIndex(-1) {}
  // Leaves the member at its initializer, so a blank-built component holds 0, the first variant's
  // index, until a load sets it; the default constructor gives -1.
  explicit HouseholdStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::int32_t chosenVariantIndex = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("chosenVariantIndex", chosenVariantIndex); }
};

}  // namespace project
