#pragma once

#include <memory>
#include <string>

#include "game/life/creatures/Gender.h"

namespace project {

class Hero;

// Makes the hero of a new game from the player's two choices, as the hero-creation screen confirms
// them: the hero's blueprint (the creatures manager's), the gender, the first name, a random family
// name of the blueprint's race and the first avatar set of that race and gender; then the hero is
// initialized and its starting relatives are generated. The first turn is the caller's to start.
class HeroCreation {
 public:
  // The name is kept as HeroNameRules accept it. Nothing, with an error in the log, for a name they
  // refuse, or without a creatures manager or a blueprint of the hero's type.
  static std::shared_ptr<Hero> Create(Gender gender, const std::string& typedName);
};

}  // namespace project
