/*
 * Compares the hero's discovery flag with the wanted value, so false selects heroes who have not
 * discovered it.
 */
#include "game/events/restrictions/prerequisites/MagicWorldDiscoveredPrerequisite.h"

#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"

namespace project {

bool MagicWorldDiscoveredPrerequisite::IsAcceptable(core::Entity&) {
  const auto hero = GameManagers::Find<Hero>();
  return hero && hero->IsMagicWorldDiscovered() == isDiscovered;
}

}  // namespace project
