/*
 * Collects every problem in an event's settings as text instead of stopping at the first. It only
 * appends to the list, so the caller can gather problems from several sources.
 */
#include "game/events/gameevents/GameEventSettings.h"

#include <algorithm>

namespace project {

void GameEventSettings::CheckData(std::vector<std::string>& problems) const {
  if (probabilityWeight < 0) problems.push_back("probabilityWeight " + std::to_string(probabilityWeight) + " is below 0");
  if (maxOccurrences < 0) problems.push_back("maxOccurrences " + std::to_string(maxOccurrences) + " is below 0");
  for (std::size_t i = 0; i < gameEffects.size(); ++i)
    if (!gameEffects[i]) problems.push_back("gameEffects[" + std::to_string(i) + "] did not read");
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    std::vector<std::string> own;
    outcomes[i].CheckData(own);
    // The index is put in front of the outcome's own message, so a problem in the second outcome
    // starts with "outcomes[1]: ".
    for (const std::string& problem : own) problems.push_back("outcomes[" + std::to_string(i) + "]: " + problem);
  }
  // An event without outcomes passes, since it can be finished with none.
  if (!outcomes.empty() && std::none_of(outcomes.begin(), outcomes.end(), [](const Outcome& outcome) { return !outcome.hasRestrictions; }))
    problems.push_back("no outcome is always acceptable (one without restrictions)");
  if (!isShowable && !outcomes.empty() && outcomes.front().hasRestrictions)
    problems.push_back("the first outcome of a silent event has restrictions, yet it is taken without a choice");
}

}  // namespace project
