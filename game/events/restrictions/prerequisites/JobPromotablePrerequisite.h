#pragma once

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the target is a character with a current job whose career has a rung above it (whether
// the character would pass it is not asked).
class JobPromotablePrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
};

}  // namespace project
