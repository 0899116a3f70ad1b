#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "game/life/creatures/Gender.h"
#include "game/life/creatures/SurnamePair.h"
#include "platform/core/JsonFields.h"

namespace project {

// The first names and family names of the races it lists. Each list is a localized text holding a
// JSON array (strings for names, {"maleSurname", "femaleSurname"} objects for surnames), parsed once.
class NameListsContainer final : public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  // Localizes the three texts in the current language and parses them, in field order; a text that
  // is not such an array is logged and gives an empty list.
  void Initialize();

  bool IsFor(const std::string& raceId) const;
  // Female names for Female, male names for Male; another gender logs "Something went wrong." and
  // uses the male names.
  const std::vector<std::string>& Names(Gender gender) const;
  // A uniformly random element of this container alone; nothing from an empty list.
  std::optional<std::string> GetRandomName(Gender gender) const;
  std::optional<SurnamePair> GetRandomSurnamePair() const;
  // The male names, the female names, the surname pairs.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  std::vector<std::string> raceIds;
  core::LocalizableText maleNames;
  core::LocalizableText femaleNames;
  core::LocalizableText surnamePairs;

  std::vector<std::string> maleNamesLocalized;
  std::vector<std::string> femaleNamesLocalized;
  std::vector<SurnamePair> surnamePairsLocalized;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("raceIds", raceIds);
    visitor.Field("maleNames", maleNames);
    visitor.Field("femaleNames", femaleNames);
    visitor.Field("surnamePairs", surnamePairs);
  }
};

}  // namespace project
