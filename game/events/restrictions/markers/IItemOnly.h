#pragma once

#include "game/events/restrictions/markers/IPrerequisiteRestriction.h"

namespace project {

// The prerequisite suits an item as its target.
class IItemOnly : public virtual IPrerequisiteRestriction {};

}  // namespace project
