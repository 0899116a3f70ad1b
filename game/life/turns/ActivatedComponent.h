/*
 * Carries a single on/off flag through binary saves and JSON. The component holds state only: it
 * neither decides when to switch nor announces a change, so interested code has to read the flag
 * itself.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// Whether a mechanic switched on and off by age (the school, the households) is on.
class ActivatedComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ActivatedComponent;

  ActivatedComponent() = default;
  explicit ActivatedComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Off by default, so a mechanic starts switched off unless JSON or a save says otherwise.
  bool isActivated = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("isActivated", isActivated); }
};

}  // namespace project
