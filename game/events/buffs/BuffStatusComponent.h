/*
 * Holds the part of a buff that changes during play, apart from the designer data in BuffSettings.
 * Buff raises the count at each turn start and compares it with the configured length.
 */
#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// The years a buff has been ticked; saved with the buff's entity. Saved body: int32 turnsPassed.
class BuffStatusComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BuffStatusComponent;

  BuffStatusComponent() = default;
  explicit BuffStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Starts at 0 for a new buff; Buff::OnTurnStart writes it directly, and no limit is enforced
  // here.
  std::int32_t turnsPassed = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("turnsPassed", turnsPassed); }
};

}  // namespace project
