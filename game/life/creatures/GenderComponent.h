#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/creatures/Gender.h"
#include "platform/core/JsonFields.h"

namespace project {

// A creature's gender; on an avatar set, the genders it is offered to, as bits.
class GenderComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GenderComponent;
  explicit GenderComponent(core::BlankTag) {}

  GenderComponent() = default;
  explicit GenderComponent(Gender gender) : gender(gender) {}

  // The shared word for the gender; any gender but Male and Female logs "Something went wrong." and
  // gives the word for male. "" before the localization has its shared words.
  std::string GenderName() const;

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  Gender gender = Gender::None;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("gender", gender); }
};

}  // namespace project
