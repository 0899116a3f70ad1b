/*
 * Answers membership by a linear search of the listed ids and resolves them to races through the
 * race manager, looked up anew on each call.
 */
#include "game/life/races/RacesComponent.h"

#include <algorithm>

#include "game/life/GameManagers.h"
#include "game/life/races/RaceManager.h"

namespace project {

bool RacesComponent::Contains(const std::string& raceId) const {
  return std::find(raceIds.begin(), raceIds.end(), raceId) != raceIds.end();
}

std::vector<std::shared_ptr<Race>> RacesComponent::Races() const {
  const auto manager = GameManagers::Find<RaceManager>();
  // Without a manager, three ids still give three null entries, so positions match raceIds.
  if (!manager) return std::vector<std::shared_ptr<Race>>(raceIds.size());
  return manager->GetRaces(raceIds);
}

}  // namespace project
