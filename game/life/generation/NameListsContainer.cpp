/*
 * Turns three localized JSON texts into lists of names and surname pairs, then draws from those
 * lists at random. Initialize must run before any draw, as the lists are empty until then. Each
 * call replaces them whole, so they stay in the language of the latest call.
 */
#include "game/life/generation/NameListsContainer.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/LocalizedJsonList.h"
#include "platform/core/Log.h"

namespace project {

namespace {

std::vector<SurnamePair> ParseSurnamePairs(const std::string& text, const std::string& origin) {
  // With exceptions off, malformed text gives a discarded value, which is not an array and so
  // takes the same error path as a wrong shape.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  std::vector<SurnamePair> pairs;
  bool valid = parsed.is_array();
  if (valid)
    for (const nlohmann::json& element : parsed) {
      const auto male = element.is_object() ? element.find("maleSurname") : element.end();
      const auto female = element.is_object() ? element.find("femaleSurname") : element.end();
      // The is_object test must come first, because it keeps the iterators of a non-object from
      // being dereferenced. The size test refuses extra keys: both surnames plus a third field
      // make 3, not 2.
      if (!element.is_object() || element.size() != 2 || male == element.end() || female == element.end() ||
          !male->is_string() || !female->is_string()) {
        valid = false;
        break;
      }
      pairs.emplace_back(male->get<std::string>(), female->get<std::string>());
    }
  // One bad element discards the whole list, including pairs already read, so a text is used
  // completely or not at all.
  if (valid) return pairs;
  platform::Log::Error(fmt::format("{} is not a JSON array of surname pairs: {}", origin, text));
  return {};
}

}  // namespace

void NameListsContainer::Initialize() {
  maleNamesLocalized = LocalizedJsonList::ParseStrings(maleNames.Localize(), maleNames.LocalizationKey());
  femaleNamesLocalized = LocalizedJsonList::ParseStrings(femaleNames.Localize(), femaleNames.LocalizationKey());
  surnamePairsLocalized = ParseSurnamePairs(surnamePairs.Localize(), surnamePairs.LocalizationKey());
}

bool NameListsContainer::IsFor(const std::string& raceId) const {
  return std::find(raceIds.begin(), raceIds.end(), raceId) != raceIds.end();
}

// Returns a reference to the container's own list, whose contents the next Initialize replaces.
const std::vector<std::string>& NameListsContainer::Names(Gender gender) const {
  if (gender == Gender::Female) return femaleNamesLocalized;
  if (gender != Gender::Male) platform::Log::Error("Something went wrong.");
  return maleNamesLocalized;
}

std::optional<std::string> NameListsContainer::GetRandomName(Gender gender) const {
  const std::vector<std::string>& names = Names(gender);
  // An empty list is answered here, so the draw below has at least one element to choose from.
  if (names.empty()) return std::nullopt;
  return core::ArrayExtensions::RandomElement(names);
}

std::optional<SurnamePair> NameListsContainer::GetRandomSurnamePair() const {
  if (surnamePairsLocalized.empty()) return std::nullopt;
  return core::ArrayExtensions::RandomElement(surnamePairsLocalized);
}

// Reads the source texts and not the parsed lists, so it does not depend on Initialize having run.
std::vector<core::LocalizationKeyValuePair> NameListsContainer::LocalizationKeyValue() const {
  return {maleNames.LocalizationKeyValue(), femaleNames.LocalizationKeyValue(), surnamePairs.LocalizationKeyValue()};
}

}  // namespace project
