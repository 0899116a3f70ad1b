/*
 * Creates creatures from blueprints and draws random names for them. GenerateCreature makes the
 * entity, writes the invoker, attaches the entity to the game dimension and then initializes its
 * main controller, in that order. Names and the hero's id come from two components fetched in
 * SetEntity; when one is missing, callers get an empty optional or an empty id.
 */
#include "game/life/generation/CreaturesManager.h"

#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/creatures/Creature.h"
#include "game/life/generation/CreaturesBuildersComponent.h"
#include "game/life/generation/InvokerComponent.h"
#include "game/life/generation/NameListsComponent.h"
#include "platform/core/Log.h"

namespace project {

void CreaturesManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  nameListsComponent = entity->GetShared<NameListsComponent>();
  creaturesBuildersComponent = entity->GetShared<CreaturesBuildersComponent>();
  if (nameListsComponent) nameListsComponent->Initialize();
}

void CreaturesManager::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<CreaturesManager>(shared_from_this()));
}

std::shared_ptr<Creature> CreaturesManager::GenerateCreature(const std::string& entityBuilderName, const core::EntityPtr& invoker) {
  const auto creator = core::BlueprintCreatorLookup::Find(entityBuilderName);
  const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
  // The creator and the game dimension are both checked before creating, so no entity is made that
  // has nowhere to go.
  const core::EntityPtr entity = creator && game ? creator->CreateEntity() : nullptr;
  if (!entity) return nullptr;
  // Written before the creature is attached: its generation reads the invoker.
  if (invoker) entity->GetOrAdd<InvokerComponent>()->invoker = invoker->Id();
  game->AddEntity(entity);
  const auto creature = std::dynamic_pointer_cast<Creature>(core::EntityBindingsUtility::MainController(*entity));
  if (!creature) {
    platform::Log::Error(entityBuilderName + " is not a creature.");
    return nullptr;
  }
  creature->Initialize();
  return creature;
}

namespace {

// Joins the lists of all containers that fit the race and picks once from the result. With one
// list of 1 name and another of 3, the pick is among 4 entries, not first between the two
// containers; a name present in both is entered twice.
template <class T, class List>
std::optional<T> RandomAmong(const NameListsComponent* lists, const std::string& raceId, List list) {
  if (!lists) return std::nullopt;
  std::vector<T> all;
  for (const NameListsContainer& container : lists->namesListsContainers)
    if (container.IsFor(raceId)) {
      const std::vector<T>& each = list(container);
      all.insert(all.end(), each.begin(), each.end());
    }
  // Covers both no fitting container and fitting ones with empty lists, so an element is never
  // picked from nothing.
  if (all.empty()) return std::nullopt;
  return core::ArrayExtensions::RandomElement(all);
}

}  // namespace

std::optional<std::string> CreaturesManager::GetRandomName(const std::string& raceId, Gender gender) const {
  if (gender != Gender::Male && gender != Gender::Female) platform::Log::Error("Something went wrong.");
  // A gender other than the two is logged and then served from the male names, the same fallback
  // as in SurnamePair::GetSurname.
  const Gender listed = gender == Gender::Female ? Gender::Female : Gender::Male;
  return RandomAmong<std::string>(nameListsComponent.get(), raceId,
                                  [listed](const NameListsContainer& container) -> const std::vector<std::string>& {
                                    return container.Names(listed);
                                  });
}

// Takes no gender, because a pair holds both forms and GetSurname chooses between them later.
std::optional<SurnamePair> CreaturesManager::GetRandomSurnamePair(const std::string& raceId) const {
  return RandomAmong<SurnamePair>(nameListsComponent.get(), raceId,
                                  [](const NameListsContainer& container) -> const std::vector<SurnamePair>& {
                                    return container.surnamePairsLocalized;
                                  });
}

const std::string& CreaturesManager::HeroId() const {
  // Static, so the returned reference stays valid after the call when there is no designer data.
  static const std::string none;
  return creaturesBuildersComponent ? creaturesBuildersComponent->heroId : none;
}

std::shared_ptr<const core::IEntityBlueprint> CreaturesManager::HeroBuilder() const {
  // An empty id, whether unset or from a missing component, gives null without a lookup.
  return HeroId().empty() ? nullptr : core::BlueprintLookup::Find(HeroId());
}

}  // namespace project
