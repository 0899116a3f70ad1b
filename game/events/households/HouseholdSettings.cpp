/*
 * Collects the localization pairs of a household's variants and checks the loaded variant data,
 * reporting each broken rule as a line of text. CheckData appends to the caller's list and keeps
 * going after a finding, so one pass can report several; only an empty variant list ends it early.
 */
#include "game/events/households/HouseholdSettings.h"

namespace project {

std::vector<core::LocalizationKeyValuePair> HouseholdSettings::LocalizationKeyValue() const {
  std::vector<core::LocalizationKeyValuePair> pairs;
  pairs.reserve(householdVariants.size());
  for (const HouseholdVariant& variant : householdVariants) pairs.push_back(variant.nameLocalizableText.LocalizationKeyValue());
  return pairs;
}

void HouseholdSettings::CheckData(std::vector<std::string>& problems) const {
  if (householdVariants.empty()) {
    problems.push_back("householdVariants: a household needs at least one variant");
    // Stops here because front() below needs at least one element.
    return;
  }
  const HouseholdVariant& first = householdVariants.front();
  if (first.aPCost != 0 || first.moneyCost != 0) problems.push_back("householdVariants[0]: the first variant must be free");
  // With 3 variants, 0 to 2 pass, while -1 and 3 are reported.
  if (defaultIndex < 0 || static_cast<std::size_t>(defaultIndex) >= householdVariants.size())
    problems.push_back("defaultIndex: " + std::to_string(defaultIndex) + " is no variant");
  for (std::size_t i = 0; i < householdVariants.size(); ++i) {
    const HouseholdVariant& variant = householdVariants[i];
    const std::string at = "householdVariants[" + std::to_string(i) + "]";
    if (variant.aPCost < 0 || variant.moneyCost < 0) problems.push_back(at + ": a cost below 0");
    for (std::size_t j = 0; j < variant.gameEffects.size(); ++j) {
      const std::string effectAt = at + ".gameEffects[" + std::to_string(j) + "]";
      if (!variant.gameEffects[j]) {
        problems.push_back(effectAt + ": the effect did not read");
        continue;
      }
      // Each effect writes into a list of its own, so its findings can be prefixed with their
      // place and the effect's kind.
      std::vector<std::string> own;
      variant.gameEffects[j]->CheckData(own);
      for (const std::string& problem : own) problems.push_back(effectAt + " (" + variant.gameEffects[j]->Kind() + "): " + problem);
    }
  }
}

}  // namespace project
