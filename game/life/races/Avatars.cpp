/*
 * Answers for one avatar set by passing questions on to the components of its entity. SetEntity
 * fetches them once and must come before the queries. A missing component gives an empty answer:
 * no races, Gender::None or no picture.
 */
#include "game/life/races/Avatars.h"

#include "framework/entities/core/Entity.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/races/AvatarsComponent.h"
#include "game/life/races/RacesComponent.h"

namespace project {

void Avatars::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  avatarsComponent = entity->GetShared<AvatarsComponent>();
  genderComponent = entity->GetShared<GenderComponent>();
  racesComponent = entity->GetShared<RacesComponent>();
}

void Avatars::Initialize() {
  MainController::Initialize();
  // Announced after the base initialization, so listeners receive a set that is ready for use.
  PublishInitialized(std::dynamic_pointer_cast<Avatars>(shared_from_this()));
}

std::vector<std::string> Avatars::AvailableRacesIds() const {
  return racesComponent ? racesComponent->raceIds : std::vector<std::string>{};
}

Gender Avatars::AvailableGenders() const { return genderComponent ? genderComponent->gender : Gender::None; }

bool Avatars::IsOfferedTo(const std::string& raceId, Gender genders) const {
  // Both conditions must hold, so a set without a races component is offered to nobody, whatever
  // its genders.
  return racesComponent && racesComponent->Contains(raceId) && SharesGender(AvailableGenders(), genders);
}

std::shared_ptr<const platform::Picture> Avatars::GetAvatar(int age) const {
  return avatarsComponent ? avatarsComponent->GetAvatar(age) : nullptr;
}

}  // namespace project
