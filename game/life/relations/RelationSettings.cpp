/*
 * Picks a relation kind's name by gender, localizing it at each call, and lists both names'
 * localization pairs.
 */
#include "game/life/relations/RelationSettings.h"

namespace project {

std::string RelationSettings::Name(Gender gender) const {
  return (gender == Gender::Female ? femaleName : maleName).Localize();
}

std::vector<core::LocalizationKeyValuePair> RelationSettings::LocalizationKeyValue() const {
  return {maleName.LocalizationKeyValue(), femaleName.LocalizationKeyValue()};
}

}  // namespace project
