/*
 * Passes only when the target's sexual orientation equals the configured one exactly.
 */
#include "game/events/restrictions/prerequisites/SexOrientationPrerequisite.h"

#include "game/life/social/SexOrientationComponent.h"

namespace project {

bool SexOrientationPrerequisite::IsAcceptable(core::Entity& target) {
  return target.GetOrAdd<SexOrientationComponent>()->sexOrientation == sexOrientation;
}

}  // namespace project
