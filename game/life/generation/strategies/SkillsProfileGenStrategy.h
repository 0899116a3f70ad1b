#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature k distinct skills of a pool (every skill, or the listed ones), each at level 1,
// then spreads the rest of n levels over them at random: n is drawn, and is at least k.
class SkillsProfileGenStrategy final : public GenerationStrategy {
 public:
  void CheckData(std::vector<std::string>& problems) const override;

  std::int32_t minNumberOfSkills = 0;
  std::int32_t maxNumberOfSkills = 0;
  std::int32_t minOverallLevels = 0;
  std::int32_t maxOverallLevels = 0;
  bool setSpecificSkills = false;
  std::vector<std::string> specificSkillsIds;

 protected:
  // Unknown listed skills are left out of the pool; levels with no chosen skill to take them are dropped.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("minNumberOfSkills", minNumberOfSkills);
    visitor.Field("maxNumberOfSkills", maxNumberOfSkills);
    visitor.Field("minOverallLevels", minOverallLevels);
    visitor.Field("maxOverallLevels", maxOverallLevels);
    visitor.Field("setSpecificSkills", setSpecificSkills);
    visitor.Field("specificSkillsIds", specificSkillsIds);
  }
};

}  // namespace project
