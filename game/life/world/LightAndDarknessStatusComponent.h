/*
 * Holds the outcome of the contest as two flags that LightAndDarkness sets and reads, and that can
 * be stored in binary form or visited as named JSON fields.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// Which side of the balance has won; at most one, once per game.
class LightAndDarknessStatusComponent final : public core::Component,
                                              public core::IBinarySerializable,
                                              public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::LightAndDarknessStatusComponent;

  LightAndDarknessStatusComponent() = default;
  explicit LightAndDarknessStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Both false means nobody has won yet, which is also how a newly added component starts.
  bool isLightWon = false;
  bool isDarknessWon = false;

 protected:
  // Fields go by name here but by position in SaveBinary and LoadBinary, so a new flag must be
  // added to all three.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isLightWon", isLightWon);
    visitor.Field("isDarknessWon", isDarknessWon);
  }
};

}  // namespace project
