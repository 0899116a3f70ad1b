/*
 * Creates the races in a new game, or finds them again after a load, and answers lookups by id.
 * Neither path adds to the list itself: each calls Race::Initialize, the race announces itself,
 * and the subscription made in PrimeInitialization puts it in the list. The list holds weak
 * pointers, so every lookup locks an entry first and passes over races that are gone.
 */
#include "game/life/races/RaceManager.h"

#include <fmt/format.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/races/Race.h"
#include "game/life/races/RacesComponent.h"
#include "platform/core/Log.h"

namespace project {

void RaceManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  racesComponent = entity->GetShared<RacesComponent>();
}

void RaceManager::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<RaceManager>(shared_from_this()));
}

void RaceManager::PrimeInitialization() {
  MainController::PrimeInitialization();
  // Weak: the subscription lives with the entity, which the bindings keep beside this controller.
  std::weak_ptr<RaceManager> self = std::dynamic_pointer_cast<RaceManager>(shared_from_this());
  const auto subscription = OnInitialized<Race>(core::DimensionsUtility::GetDimensionBroker(*e))
                                .Subscribe([self](const std::shared_ptr<Race>& race) {
                                  // Each announcement adds an entry without looking for an earlier
                                  // one, so the order of initialization is the order of AllRaces.
                                  if (const auto manager = self.lock()) manager->allRaces.push_back(race);
                                });
  // Ties the subscription to the manager's entity; the local handle ends with this method.
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

void RaceManager::OnBeforeCreated() {
  MainController::OnBeforeCreated();
  // Without a races component on the blueprint, the game starts with no races.
  if (!racesComponent) return;
  const auto dimension = core::DimensionsUtility::RequireDimension(*e);
  for (const std::string& id : racesComponent->raceIds) {
    const auto race = std::dynamic_pointer_cast<Race>(core::ECF::CreateWithEntityBuilder(id, dimension));
    if (!race) {
      platform::Log::Error(id + " was not created.");
      // One bad id costs only its own race; the rest of the list is still created.
      continue;
    }
    race->Initialize();
    // This reference is what OnBeforeLoaded walks after a load; a race without it would not be
    // initialized again.
    core::EntityReferenceUtility::AddMultiRef(*e, race->GetEntity(), core::TypeAlias::Race);
  }
}

void RaceManager::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // A copy: initializing a race must not disturb the walk.
  const std::vector<core::EntityId> ids = core::EntityReferenceUtility::GetMultiRefs(*e, core::TypeAlias::Race)->Items();
  for (const core::EntityId& id : ids) {
    const core::EntityPtr entity = core::EntityBindingsUtility::Entity(id);
    if (!entity) {
      platform::Log::Error(fmt::format("Can't find {0} with guid {1}", "Race", id.guid));
      continue;
    }
    if (const auto race = core::EntityBindingsUtility::MainController<Race>(*entity)) race->Initialize();
  }
}

std::vector<std::shared_ptr<Race>> RaceManager::AllRaces() const {
  std::vector<std::shared_ptr<Race>> races;
  for (const auto& each : allRaces)
    if (auto race = each.lock()) races.push_back(std::move(race));
  return races;
}

std::shared_ptr<Race> RaceManager::GetRace(const std::string& id) const {
  for (const auto& each : allRaces)
    if (auto race = each.lock(); race && race->Id() == id) return race;
  return nullptr;
}

std::vector<std::shared_ptr<Race>> RaceManager::GetRaces(const std::vector<std::string>& ids) const {
  std::vector<std::shared_ptr<Race>> races;
  races.reserve(ids.size());
  // Unknown ids keep their place as null, so result i belongs to ids[i]: a known, an unknown and a
  // known id give race, null, race. Callers must check each element.
  for (const std::string& id : ids) races.push_back(GetRace(id));
  return races;
}

}  // namespace project
