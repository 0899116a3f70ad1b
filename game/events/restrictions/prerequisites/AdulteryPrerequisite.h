#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the hero's sex record lists the target among those the hero was unfaithful to.
class AdulteryPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;

};

}  // namespace project
