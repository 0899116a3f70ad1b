/*
 * Draws a first name by race id and gender, and a surname pair by race id alone, from the
 * creatures manager and stores both on the name component. The gender is read once and used twice,
 * for the name draw and for SetSurname, so it must be settled before this step runs.
 */
#include "game/life/generation/strategies/NameGenStrategy.h"

#include "game/life/GameManagers.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/races/RaceComponent.h"

namespace project {

void NameGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto creatures = GameManagers::Find<CreaturesManager>();
  const auto race = entity.Get<RaceComponent>();
  // A creature without a race still goes through the step, with an empty id.
  const std::string raceId = race ? race->RaceId() : std::string();
  const Gender gender = entity.GetOrAdd<GenderComponent>()->gender;
  const auto names = entity.GetOrAdd<CharacterNameComponent>();
  const auto name = creatures ? creatures->GetRandomName(raceId, gender) : std::nullopt;
  names->name = name.value_or("");
  const auto pair = creatures ? creatures->GetRandomSurnamePair(raceId) : std::nullopt;
  names->SetSurname(pair.value_or(SurnamePair()), gender);
}

}  // namespace project
