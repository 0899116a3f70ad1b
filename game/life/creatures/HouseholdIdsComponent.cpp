/*
 * Maps a household slot to its blueprint id by reference; the static empty string gives unknown
 * slots something that outlives the call.
 */
#include "game/life/creatures/HouseholdIdsComponent.h"

namespace project {

const std::string& HouseholdIdsComponent::IdFor(core::TypeAlias slot) const {
  static const std::string none;
  switch (slot) {
    case core::TypeAlias::Diet:
      return dietHouseholdId;
    case core::TypeAlias::Clothes:
      return clothesHouseholdId;
    case core::TypeAlias::Housewares:
      return housewaresHouseholdId;
    case core::TypeAlias::Sport:
      return sportHouseholdId;
    default:
      return none;
  }
}

}  // namespace project
