/*
 * Copies the race id from the invoker's race component, adding that component to the creature only
 * when there is a race to copy.
 */
#include "game/life/generation/strategies/RaceFromInvokerGenStrategy.h"

#include "game/life/races/RaceComponent.h"

namespace project {

void RaceFromInvokerGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) {
  const auto race = invoker ? invoker->Get<RaceComponent>() : nullptr;
  if (race) entity.GetOrAdd<RaceComponent>()->SetRaceId(race->RaceId());
}

}  // namespace project
