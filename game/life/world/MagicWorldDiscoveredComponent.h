/*
 * Keeps one yes-or-no fact on an entity, with a binary form for saving and a named field for JSON.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// Whether the hero has discovered the magic world.
class MagicWorldDiscoveredComponent final : public core::Component,
                                            public core::IBinarySerializable,
                                            public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::MagicWorldDiscoveredComponent;

  MagicWorldDiscoveredComponent() = default;
  explicit MagicWorldDiscoveredComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Starts false, so a component that has had nothing loaded into it counts as not discovered.
  bool isMagicWorldDiscovered = false;

 protected:
  // The string is the field's name in JSON and is independent of the member's name, so renaming
  // the member alone does not change it.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("isMagicWorldDiscovered", isMagicWorldDiscovered); }
};

}  // namespace project
