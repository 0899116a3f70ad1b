#include "game/events/restrictions/prerequisites/SkillPrerequisite.h"

#include "game/life/skills/SkillsProfileComponent.h"

namespace project {

bool SkillPrerequisite::IsAcceptable(core::Entity& target) {
  return target.GetOrAdd<SkillsProfileComponent>()->GetSkillLevel(skillId) >= minLevel;
}

}  // namespace project
