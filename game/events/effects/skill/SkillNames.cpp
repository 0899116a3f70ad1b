/*
 * Looks a skill up in the skills manager and falls back to its id, so a missing manager still
 * gives a text.
 */
#include "game/events/effects/skill/SkillNames.h"

#include "game/life/GameManagers.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillsManager.h"

namespace project {

std::string SkillNames::Of(const std::string& skillId) {
  const auto skills = GameManagers::Find<SkillsManager>();
  const auto skill = skills ? skills->GetElementById(skillId) : nullptr;
  return skill ? skill->Name() : skillId;
}

}  // namespace project
