/*
 * Fetches the settings when the entity is attached and forwards name requests to them, so names
 * are empty before SetEntity.
 */
#include "game/life/social/SexOrientationsManager.h"

#include "framework/entities/core/Entity.h"
#include "game/life/social/SexOrientationsSettings.h"

namespace project {

void SexOrientationsManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  sexOrientationsSettings = entity->GetShared<SexOrientationsSettings>();
}

void SexOrientationsManager::Initialize() {
  MainController::Initialize();
  // Published after the base initialization, so listeners receive a manager that has finished it.
  // The cast restores the concrete type.
  PublishInitialized(std::dynamic_pointer_cast<SexOrientationsManager>(shared_from_this()));
}

std::string SexOrientationsManager::Name(SexOrientation orientation, Gender gender) const {
  return sexOrientationsSettings ? sexOrientationsSettings->Name(orientation, gender) : std::string();
}

}  // namespace project
