/*
 * Derives the creature's gender from the hero found at that moment, not from the invoker.
 */
#include "game/life/generation/strategies/GenderBasedByHeroGenStrategy.h"

#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HeroEntity.h"

namespace project {

void GenderBasedByHeroGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto hero = HeroEntity::Find();
  const auto heroGender = hero ? hero->Get<GenderComponent>() : nullptr;
  const Gender gender = heroGender ? heroGender->gender : Gender::None;
  // Without a hero gender the value is None: sameAsHero then writes None, otherwise Male is
  // written.
  entity.GetOrAdd<GenderComponent>()->gender = sameAsHero ? gender : (gender == Gender::Male ? Gender::Female : Gender::Male);
}

}  // namespace project
