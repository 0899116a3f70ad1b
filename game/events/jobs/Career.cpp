/*
 * Binds a career to its entity and finds the next rung by scanning the ordered vacancies. The name
 * and description components are cached in SetEntity and may be missing, while the company is
 * resolved from a reference at each call.
 */
#include "game/events/jobs/Career.h"

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/jobs/Company.h"

namespace project {

void Career::SetEntity(const core::EntityPtr& entity) {
  EntitiesListController::SetEntity(entity);
  // An entity without a blueprint id leaves the career's id empty.
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
}

void Career::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Career>(shared_from_this()));
}

std::shared_ptr<Vacancy> Career::NextVacancy(const Vacancy& vacancy) const {
  // The loop stops one short of the end, so elements[i + 1] exists: with three rungs i is 0 or 1,
  // and the top one falls through to null. Writing i + 1 on the left also keeps an empty ladder
  // from wrapping around.
  for (std::size_t i = 0; i + 1 < elements.size(); ++i)
    if (elements[i].get() == &vacancy) return elements[i + 1];
  return nullptr;
}

std::int32_t Career::UniqueId() const { return e ? e->Guid() : 0; }

std::string Career::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Career::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

std::shared_ptr<Company> Career::GetCompany() const {
  return e ? core::EntityReferenceUtility::GetRefMain<Company>(*e, core::TypeAlias::Invoker) : nullptr;
}

}  // namespace project
