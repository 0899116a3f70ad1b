/*
 * Compares the target's level in one skill with a minimum and checks the skill's blueprint id.
 */
#include "game/events/restrictions/prerequisites/SkillPrerequisite.h"

#include "game/events/validation/BlueprintIds.h"
#include "game/life/skills/SkillsProfileComponent.h"

namespace project {

bool SkillPrerequisite::IsAcceptable(core::Entity& target) {
  return target.GetOrAdd<SkillsProfileComponent>()->GetSkillLevel(skillId) >= minLevel;
}

void SkillPrerequisite::CheckData(std::vector<std::string>& problems) const {
  // An empty string from TypeProblem means the id has no problem to report.
  if (std::string problem = BlueprintIds::TypeProblem(skillId, core::TypeAlias::Skill, "skill"); !problem.empty())
    problems.push_back("skillId: " + problem);
}

}  // namespace project
