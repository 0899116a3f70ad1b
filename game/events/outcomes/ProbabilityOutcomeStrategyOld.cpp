/*
 * Builds a chance from a fixed part, the hero's luck and one skill level, then rolls it once to
 * choose between two candidates. The invoker plays no part.
 */
#include "game/events/outcomes/ProbabilityOutcomeStrategyOld.h"

#include "game/events/gameevents/GameEvent.h"
#include "game/events/outcomes/ChanceRoll.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"

namespace project {

std::shared_ptr<GameEvent> ProbabilityOutcomeStrategyOld::GetOutcomeEvent(const core::EntityPtr&, const std::vector<std::string>& ids) {
  if (ids.size() < MinimumCandidates()) return nullptr;
  const auto hero = GameManagers::Find<Hero>();
  // A missing hero leaves only the fixed part, as luck and level both count as 0.
  const float luck = hero ? hero->Luck() : 0;
  const float level = hero ? static_cast<float>(hero->GetSkillLevel(skillId)) : 0;
  // With 0.2 fixed, 0.05 times luck 4 and 0.1 times level 3, the chance is 0.2 + 0.2 + 0.3 = 0.7.
  const float chance = simpleProbability + luckProbability * luck + skillProbability * level;
  return EventOf(ChanceRoll::Succeeds(chance) ? ids[0] : ids[1]);
}

void ProbabilityOutcomeStrategyOld::CheckData(std::vector<std::string>& problems) const {
  ChanceRoll::CheckChance("simpleProbability", simpleProbability, problems);
  ChanceRoll::CheckChance("luckProbability", luckProbability, problems);
  ChanceRoll::CheckChance("skillProbability", skillProbability, problems);
}

}  // namespace project
