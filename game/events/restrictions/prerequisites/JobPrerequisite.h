#pragma once

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the target is a character with a current job.
class JobPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
};

}  // namespace project
