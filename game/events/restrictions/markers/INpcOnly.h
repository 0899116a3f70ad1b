#pragma once

#include "game/events/restrictions/markers/IPrerequisiteRestriction.h"

namespace project {

// The prerequisite suits a non-player character as its target.
class INpcOnly : public virtual IPrerequisiteRestriction {};

}  // namespace project
