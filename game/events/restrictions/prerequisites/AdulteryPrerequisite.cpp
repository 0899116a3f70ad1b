/*
 * Asks the running game's hero whether the target was cheated on; without a hero it fails.
 */
#include "game/events/restrictions/prerequisites/AdulteryPrerequisite.h"

#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"

namespace project {

bool AdulteryPrerequisite::IsAcceptable(core::Entity& target) {
  const auto hero = GameManagers::Find<Hero>();
  return hero && hero->IsAdultered(target);
}

}  // namespace project
