#include "game/events/buffs/GameEffectsBuffLogic.h"

#include "framework/entities/core/Entity.h"
#include "game/events/effects/GameEffectsComponent.h"

namespace project {

void GameEffectsBuffLogic::SetEntity(const core::EntityPtr& entity) {
  BuffLogic::SetEntity(entity);
  gameEffectsComponent = entity->GetShared<GameEffectsComponent>();
}

void GameEffectsBuffLogic::OnTurnStart() {
  if (!gameEffectsComponent) return;
  // The buff's entity is kept for the walk: an effect may end the buff itself.
  const core::EntityPtr invoker = e;
  for (const auto& effect : gameEffectsComponent->gameEffects)
    if (effect) effect->Calculate(invoker);
}

}  // namespace project
