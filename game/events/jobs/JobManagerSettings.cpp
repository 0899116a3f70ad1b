/*
 * Checks the two offer ranges and adds a readable line for each broken rule, without changing the
 * values.
 */
#include "game/events/jobs/JobManagerSettings.h"

namespace project {

namespace {

// The tests are independent: a range of -1 to -2 reports two problems, while equal ends such as 3
// and 3 report none.
void CheckRange(const std::string& name, std::int32_t min, std::int32_t max, std::vector<std::string>& problems) {
  if (min < 0) problems.push_back("min" + name + " " + std::to_string(min) + " below 0");
  if (min > max) problems.push_back("min" + name + " " + std::to_string(min) + " above max" + name + " " + std::to_string(max));
}

}  // namespace

void JobManagerSettings::CheckData(std::vector<std::string>& problems) const {
  CheckRange("VacanciesPerTurn", minVacanciesPerTurn, maxVacanciesPerTurn, problems);
  CheckRange("SimpleVacanciesPerTurn", minSimpleVacanciesPerTurn, maxSimpleVacanciesPerTurn, problems);
}

}  // namespace project
