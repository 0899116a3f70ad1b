/*
 * Connects the jobs classes to three separate registries: entity types, blueprint component
 * builders and designer kinds. UseJobsTypes only hands each registry a function pointer, and the
 * Add calls happen when a registry runs its registrar. The three functions have internal linkage,
 * so UseJobsTypes is the one way to reach them.
 */
#include "game/events/jobs/JobsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "game/events/effects/jobs/JobFireGameEffect.h"
#include "game/events/effects/jobs/JobGameEffect.h"
#include "game/events/effects/jobs/JobPromoteGameEffect.h"
#include "game/events/effects/jobs/JobRetireGameEffect.h"
#include "game/events/effects/jobs/SalaryGameEffect.h"
#include "game/events/effects/jobs/SalarySkillBonusGameEffect.h"
#include "game/events/jobs/CareersIdsComponentBuilder.h"
#include "game/events/jobs/CompaniesIdsComponentBuilder.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobManagerSettingsBuilder.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/VacanciesIdsComponentBuilder.h"
#include "game/events/jobs/VacancyEventsSettingsBuilder.h"
#include "game/events/jobs/VacancySettingsBuilder.h"
#include "game/events/restrictions/prerequisites/JobPrerequisite.h"
#include "game/events/restrictions/prerequisites/JobPromotablePrerequisite.h"
#include "game/life/records/DesignerKinds.h"

namespace project {

namespace {

// No names are passed here: the template argument alone tells the registry which class it gets.
void RegisterJobsTypes(core::TypeRegistry& registry) {
  registry.Add<JobsManager>();
  registry.Add<Company>();
  registry.Add<Career>();
  registry.Add<Vacancy>();
  registry.Add<Job>();
  registry.Add<CompaniesIdsComponent>();
  registry.Add<CareersIdsComponent>();
  registry.Add<VacanciesIdsComponent>();
  registry.Add<VacancySettings>();
  registry.Add<VacancyEventsSettings>();
  registry.Add<JobManagerSettings>();
}

// The last six types registered above, from CompaniesIdsComponent on, each have a builder here;
// the first five, JobsManager to Job, have none.
void RegisterJobsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<CompaniesIdsComponentBuilder>();
  kinds.Add<CareersIdsComponentBuilder>();
  kinds.Add<VacanciesIdsComponentBuilder>();
  kinds.Add<VacancySettingsBuilder>();
  kinds.Add<VacancyEventsSettingsBuilder>();
  kinds.Add<JobManagerSettingsBuilder>();
}

// The kind name is a string apart from the class, so renaming a class leaves the kind's name as it
// was, while editing the string changes the name the kind is known by.
void RegisterJobsKinds(DesignerKinds& kinds) {
  kinds.Add<SalaryGameEffect>("SalaryGameEffect");
  kinds.Add<SalarySkillBonusGameEffect>("SalarySkillBonusGameEffect");
  kinds.Add<JobGameEffect>("JobGameEffect");
  kinds.Add<JobFireGameEffect>("JobFireGameEffect");
  kinds.Add<JobPromoteGameEffect>("JobPromoteGameEffect");
  kinds.Add<JobRetireGameEffect>("JobRetireGameEffect");
  kinds.Add<JobPrerequisite>("JobPrerequisite");
  kinds.Add<JobPromotablePrerequisite>("JobPromotablePrerequisite");
}

}  // namespace

void UseJobsTypes() {
  core::TypeUtilities::AddRegistrar(&RegisterJobsTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterJobsBuilders);
  DesignerKinds::AddRegistrar(&RegisterJobsKinds);
}

}  // namespace project
