/*
 * Turns two drawn numbers, a skill count and a level total, into AddSkillLevel calls on the
 * creature's profile. The pool of ids depends on the skills manager; without one it stays empty,
 * and the profile is added but receives no levels.
 */
#include "game/life/generation/strategies/SkillsProfileGenStrategy.h"

#include <algorithm>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/generation/GenerationDraws.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/skills/SkillsProfileComponent.h"

namespace project {

void SkillsProfileGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto profile = entity.GetOrAdd<SkillsProfileComponent>();
  const int k = std::max(0, GenerationDraws::IntInclusive(minNumberOfSkills, maxNumberOfSkills));
  // Raising n to k covers the first level of each skill: with k = 3 and a drawn total of 2, n
  // becomes 3 and nothing is left to spread.
  int n = std::max(GenerationDraws::IntInclusive(minOverallLevels, maxOverallLevels), k);

  std::vector<std::string> pool;
  if (const auto skills = GameManagers::Find<SkillsManager>()) {
    if (setSpecificSkills) {
      for (const std::string& id : specificSkillsIds)
        if (skills->GetElementById(id)) pool.push_back(id);
    } else {
      for (const auto& skill : skills->Elements()) pool.push_back(skill->Id());
    }
  }
  const std::vector<std::string> chosen = core::ArrayExtensions::ChooseRandomElements(pool, k);
  for (const std::string& id : chosen) profile->AddSkillLevel(id, 1);
  // Counts the skills really chosen, not k: if k = 5 and n = 8 but only 2 ids were chosen, 6
  // levels remain for those two.
  n -= static_cast<int>(chosen.size());
  // With nothing chosen, the loop below would have no element to draw.
  if (chosen.empty()) return;
  for (; n > 0; --n) profile->AddSkillLevel(core::ArrayExtensions::RandomElement(chosen), 1);
}

void SkillsProfileGenStrategy::CheckData(std::vector<std::string>& problems) const {
  if (minNumberOfSkills > maxNumberOfSkills) problems.push_back("minNumberOfSkills above maxNumberOfSkills");
  if (minOverallLevels > maxOverallLevels) problems.push_back("minOverallLevels above maxOverallLevels");
}

}  // namespace project
