/*
 * Clears the death event flag before Kill, so that it already holds during the death; without a
 * status component it just kills.
 */
#include "game/events/effects/life/CreatureEnd.h"

#include "framework/entities/core/Entity.h"
#include "game/life/creatures/CharacterStatusComponent.h"

namespace project {

void CreatureEnd::WithoutDeathEvent(Creature& creature) {
  if (const auto status = creature.GetEntity()->Get<CharacterStatusComponent>()) status->isLaunchOnDieEvent = false;
  creature.Kill();
}

}  // namespace project
