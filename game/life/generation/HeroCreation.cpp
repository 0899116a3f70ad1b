/*
 * Builds the hero entity in a fixed order: the name and the blueprint are checked, the entity
 * joins the Game dimension, its gender, names and avatar are written, and only then is the Hero
 * controller initialized and its relations generated. Refusals come before the entity is added, so
 * a refused creation leaves nothing in the dimension.
 */
#include "game/life/generation/HeroCreation.h"

#include <optional>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/generation/HeroNameRules.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/relations/RelationsController.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<Hero> HeroCreation::Create(Gender gender, const std::string& typedName) {
  const std::optional<std::string> name = HeroNameRules::Accept(typedName);
  if (!name) {
    platform::Log::Error("A hero needs a name");
    return nullptr;
  }
  const auto creatures = GameManagers::Find<CreaturesManager>();
  const auto creator = creatures ? core::BlueprintCreatorLookup::Find(creatures->HeroId()) : nullptr;
  const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
  // A missing manager, blueprint or dimension ends up as a null entity, so the single check below
  // covers all of them. Past that check, creatures and game are known to be non-null.
  const core::EntityPtr entity = creator && game ? creator->CreateEntity() : nullptr;
  if (!entity || entity->Type() != core::TypeAlias::Hero) {
    platform::Log::Error("The hero's blueprint cannot be found");
    return nullptr;
  }
  game->AddEntity(entity);
  entity->GetOrAdd<GenderComponent>()->gender = gender;
  const auto names = entity->GetOrAdd<CharacterNameComponent>();
  names->name = *name;
  // The race is only read, not added: it has to come from the blueprint, and it decides both the
  // surname and the avatar.
  const auto race = entity->Get<RaceComponent>();
  const std::string raceId = race ? race->RaceId() : std::string();
  // When no pair can be drawn for the race, a default SurnamePair is used, so the surname is set
  // in either case.
  names->SetSurname(creatures->GetRandomSurnamePair(raceId).value_or(SurnamePair()), gender);
  if (const auto avatars = GameManagers::Find<AvatarsManager>()) {
    const auto offered = avatars->GetAvatars(raceId, gender);
    // The first set is taken, where AvatarGenStrategy draws one at random; with none offered, the
    // avatar component is not touched.
    if (!offered.empty()) entity->GetOrAdd<AvatarsInfoComponent>()->SetAvatarId(offered.front()->Id());
  }
  const auto hero = core::EntityBindingsUtility::MainController<Hero>(*entity);
  hero->Initialize();
  // Relatives come last because their steps may read the hero: GenderBasedByHeroGenStrategy, for
  // one, needs the gender written above.
  hero->Relations()->GenerateRelations();
  return hero;
}

}  // namespace project
