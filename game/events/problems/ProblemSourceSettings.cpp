/*
 * Checks a source's designer data by appending one message per broken rule, without stopping at
 * the first.
 */
#include "game/events/problems/ProblemSourceSettings.h"

#include <algorithm>

namespace project {

void ProblemSourceSettings::CheckData(std::vector<std::string>& problems) const {
  // An empty candidate list is reported here too. Weights 0 and -2 give two messages: no positive
  // weight, then one for the -2.
  if (std::none_of(possibleProblems.begin(), possibleProblems.end(), [](const ProblemInfo& info) { return info.probabilityWeight > 0; }))
    problems.push_back("possibleProblems has no candidate with a positive weight");
  for (const ProblemInfo& info : possibleProblems)
    if (info.probabilityWeight < 0) problems.push_back("the weight of " + info.problemId + " is below 0");
  if (maxNumberOfProblems < 1) problems.push_back("maxNumberOfProblems " + std::to_string(maxNumberOfProblems) + " lets no problem arise");
  probabilities.CheckData(problems);
}

}  // namespace project
