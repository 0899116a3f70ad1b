/*
 * Collects the data problems of a study as text, appending to the caller's list, so a list that
 * has not grown means nothing was found here.
 */
#include "game/events/school/StudySettings.h"

namespace project {

void StudySettings::CheckData(std::vector<std::string>& problems) const {
  if (maxSchoolPoints < 0) problems.push_back("maxSchoolPoints: below 0");
  for (std::size_t i = 0; i < onTurnEndGameEffects.size(); ++i) {
    const std::string at = "onTurnEndGameEffects[" + std::to_string(i) + "]";
    if (!onTurnEndGameEffects[i]) {
      problems.push_back(at + ": the effect did not read");
      continue;
    }
    // The effect reports into a list of its own first, so that its index and kind can be put
    // before each problem.
    std::vector<std::string> own;
    onTurnEndGameEffects[i]->CheckData(own);
    for (const std::string& problem : own) problems.push_back(at + " (" + onTurnEndGameEffects[i]->Kind() + "): " + problem);
  }
  std::vector<std::string> own;
  restrictions.CheckData(own);
  for (const std::string& problem : own) problems.push_back("restrictions." + problem);
}

}  // namespace project
