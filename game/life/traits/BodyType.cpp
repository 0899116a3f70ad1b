/*
 * Searches the listed race ids for an exact match; an empty list admits no race.
 */
#include "game/life/traits/BodyType.h"

#include <algorithm>

namespace project {

bool BodyType::IsAvailableTo(const std::string& raceId) const {
  return std::find(availableRaceIds.begin(), availableRaceIds.end(), raceId) != availableRaceIds.end();
}

}  // namespace project
