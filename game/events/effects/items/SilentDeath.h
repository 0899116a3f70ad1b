#pragma once

#include "game/life/creatures/Creature.h"
#include "game/life/creatures/CharacterStatusComponent.h"

namespace project {

// How the missing and destroy effects end a creature: it dies without launching its death event.
class SilentDeath {
 public:
  static void Of(Creature& creature) {
    if (const auto status = creature.GetEntity()->Get<CharacterStatusComponent>()) status->isLaunchOnDieEvent = false;
    creature.Kill();
  }
};

}  // namespace project
