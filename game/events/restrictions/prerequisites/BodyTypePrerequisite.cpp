/*
 * Looks the target's body-type kind up in the accepted list; an empty list accepts nobody.
 */
#include "game/events/restrictions/prerequisites/BodyTypePrerequisite.h"

#include <algorithm>

#include "game/life/traits/BodyTypeComponent.h"

namespace project {

bool BodyTypePrerequisite::IsAcceptable(core::Entity& target) {
  const BodyTypeKind kind = target.GetOrAdd<BodyTypeComponent>()->bodyTypeKind;
  return std::find(bodyTypes.begin(), bodyTypes.end(), kind) != bodyTypes.end();
}

}  // namespace project
