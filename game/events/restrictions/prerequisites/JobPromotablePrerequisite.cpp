/*
 * Follows the chain from character to job entity, to its Job, to the vacancy and on to the next
 * vacancy. Each step yields null when the one before did, so a break anywhere simply fails the
 * test.
 */
#include "game/events/restrictions/prerequisites/JobPromotablePrerequisite.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/Character.h"

namespace project {

bool JobPromotablePrerequisite::IsAcceptable(core::Entity& target) {
  const auto character = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(target));
  const core::EntityPtr jobEntity = character ? character->CurrentJob() : nullptr;
  const auto job = jobEntity ? core::EntityBindingsUtility::MainController<Job>(*jobEntity) : nullptr;
  const auto vacancy = job ? job->GetVacancy() : nullptr;
  return vacancy && vacancy->NextVacancy() != nullptr;
}

}  // namespace project
