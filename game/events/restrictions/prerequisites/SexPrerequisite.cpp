/*
 * Asks the running game's hero about sex with the target; without a hero it fails.
 */
#include "game/events/restrictions/prerequisites/SexPrerequisite.h"

#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"

namespace project {

bool SexPrerequisite::IsAcceptable(core::Entity& target) {
  const auto hero = GameManagers::Find<Hero>();
  return hero && hero->HasSexWith(target);
}

}  // namespace project
