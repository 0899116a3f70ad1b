/*
 * Tests the target's race id against a list and checks that list's blueprint ids.
 */
#include "game/events/restrictions/prerequisites/RacePrerequisite.h"

#include <algorithm>

#include "game/events/validation/BlueprintIds.h"
#include "game/life/races/RaceComponent.h"

namespace project {

bool RacePrerequisite::IsAcceptable(core::Entity& target) {
  const std::string& race = target.GetOrAdd<RaceComponent>()->raceId;
  // Ids must match exactly; an empty list accepts no race.
  return std::find(raceIds.begin(), raceIds.end(), race) != raceIds.end();
}

void RacePrerequisite::CheckData(std::vector<std::string>& problems) const {
  BlueprintIds::CheckTypes(raceIds, core::TypeAlias::Race, "race", "raceIds", problems);
}

}  // namespace project
