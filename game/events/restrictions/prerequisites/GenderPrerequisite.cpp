/*
 * Passes only on an exact match between the target's gender and the configured one.
 */
#include "game/events/restrictions/prerequisites/GenderPrerequisite.h"

#include "game/life/creatures/GenderComponent.h"

namespace project {

bool GenderPrerequisite::IsAcceptable(core::Entity& target) {
  return target.GetOrAdd<GenderComponent>()->gender == gender;
}

}  // namespace project
