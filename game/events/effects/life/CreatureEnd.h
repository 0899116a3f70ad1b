#pragma once

#include "game/life/creatures/Creature.h"

namespace project {

// How the missing and destroy effects end a creature: it dies without launching its death event.
class CreatureEnd {
 public:
  static void WithoutDeathEvent(Creature& creature);
};

}  // namespace project
