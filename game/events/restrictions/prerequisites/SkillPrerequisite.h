#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the target's level in the skill is at least minLevel.
class SkillPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
  // The id is a skill's blueprint.
  void CheckData(std::vector<std::string>& problems) const override;

  std::string skillId;
  std::int32_t minLevel = 1;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("skillId", skillId);
    visitor.Field("minLevel", minLevel);
  }
};

}  // namespace project
