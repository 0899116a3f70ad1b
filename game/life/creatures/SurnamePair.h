#pragma once

#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/creatures/Gender.h"
#include "platform/core/JsonFields.h"

namespace project {

// The two forms of one family name. Designer name lists hold them as JSON objects with the members
// "maleSurname" and "femaleSurname".
class SurnamePair final : public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SurnamePair;
  explicit SurnamePair(core::BlankTag) {}

  SurnamePair() = default;
  SurnamePair(std::string maleSurname, std::string femaleSurname)
      : maleSurname(std::move(maleSurname)), femaleSurname(std::move(femaleSurname)) {}

  // The female form for Female, the male form for Male; another gender logs "Something went wrong."
  // and gives the male form.
  const std::string& GetSurname(Gender gender) const;

  bool operator==(const SurnamePair& other) const {
    return maleSurname == other.maleSurname && femaleSurname == other.femaleSurname;
  }

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::string maleSurname;
  std::string femaleSurname;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("maleSurname", maleSurname);
    visitor.Field("femaleSurname", femaleSurname);
  }
};

}  // namespace project
