/*
 * Takes a race's id and texts from its entity and announces the race when it is initialized.
 * RaceManager listens for that announcement and lists the race, so a race that was never
 * initialized cannot be found by id.
 */
#include "game/life/races/Race.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"

namespace project {

void Race::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // An entity without a blueprint id gets "".
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
}

void Race::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Race>(shared_from_this()));
}

std::string Race::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

}  // namespace project
