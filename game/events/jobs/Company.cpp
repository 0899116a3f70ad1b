/*
 * Binds a company to its entity, caching its id and its text components, and announces it once
 * initialized. The careers are handled by the base controller.
 */
#include "game/events/jobs/Company.h"

#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"

namespace project {

void Company::SetEntity(const core::EntityPtr& entity) {
  EntitiesListController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  // Either component may be absent; Name and Description test for that and return an empty string.
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
}

void Company::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Company>(shared_from_this()));
}

std::string Company::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Company::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

}  // namespace project
