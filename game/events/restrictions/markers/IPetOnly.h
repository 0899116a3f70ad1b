#pragma once

#include "game/events/restrictions/markers/IPrerequisiteRestriction.h"

namespace project {

// The prerequisite suits a pet as its target.
class IPetOnly : public virtual IPrerequisiteRestriction {};

}  // namespace project
