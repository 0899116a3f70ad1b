#pragma once

#include "game/events/restrictions/markers/IPrerequisiteRestriction.h"

namespace project {

// The prerequisite suits the hero as its target.
class IHeroOnly : public virtual IPrerequisiteRestriction {};

}  // namespace project
