#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the target has both a romance and a friendship stat and their current values add up to
// between min and max, both included.
class RomanceAndFriendshipPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
  void CheckData(std::vector<std::string>& problems) const override {
    if (min > max) problems.push_back("min " + std::to_string(min) + " above max " + std::to_string(max));
  }

  std::int32_t min = 0;
  std::int32_t max = 0;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("min", min);
    visitor.Field("max", max);
  }
};

}  // namespace project
