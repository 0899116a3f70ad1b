/*
 * Answers body type queries by forwarding them to the settings fetched when the entity is
 * attached. Before SetEntity the answers are null or empty.
 */
#include "game/life/traits/BodyTypeManager.h"

#include "framework/entities/core/Entity.h"
#include "game/life/traits/BodyTypesSettings.h"

namespace project {

void BodyTypeManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  bodyTypesSettings = entity->GetShared<BodyTypesSettings>();
}

void BodyTypeManager::Initialize() {
  MainController::Initialize();
  // Comes after the base initialization, so listeners get a manager that has completed it.
  PublishInitialized(std::dynamic_pointer_cast<BodyTypeManager>(shared_from_this()));
}

// Callers must check for null: it means either no settings or no entry of this kind.
std::shared_ptr<const BodyType> BodyTypeManager::GetBodyType(BodyTypeKind kind) const {
  return bodyTypesSettings ? bodyTypesSettings->GetBodyType(kind) : nullptr;
}

std::vector<std::shared_ptr<const BodyType>> BodyTypeManager::GetBodyTypes(const std::string& raceId) const {
  return bodyTypesSettings ? bodyTypesSettings->GetAvailableBodyTypes(raceId) : std::vector<std::shared_ptr<const BodyType>>{};
}

}  // namespace project
