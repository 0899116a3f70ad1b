#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/localization/ICharacterName.h"
#include "game/life/creatures/Gender.h"
#include "game/life/creatures/SurnamePair.h"
#include "platform/core/JsonFields.h"

namespace project {

// The first name and family name of a character; the family's pair of surname forms is kept so that
// relatives of either gender take the same family name.
class CharacterNameComponent final : public core::Component,
                                     public core::IBinarySerializable,
                                     public core::ICharacterName,
                                     public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CharacterNameComponent;
  explicit CharacterNameComponent(core::BlankTag) {}

  CharacterNameComponent() = default;
  // Hero creation names the hero with the typed first name.
  explicit CharacterNameComponent(std::string name) : name(std::move(name)) {}

  // The first name, one blank and the surname.
  std::string FullName() const override { return name + " " + surname; }
  std::string FirstName() const override { return name; }
  // Keeps the pair and takes its form for the gender as the surname.
  void SetSurname(const SurnamePair& pair, Gender gender);

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::string name;
  std::string surname;
  SurnamePair surnamePair;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("name", name);
    visitor.Field("surname", surname);
    visitor.Field("surnamePair", surnamePair);
  }
};

}  // namespace project
