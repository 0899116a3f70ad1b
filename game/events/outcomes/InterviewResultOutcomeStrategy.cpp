/*
 * Turns the hero's luck and skills into one chance, rolls it once and maps the result to the first
 * or second candidate. The parts are kept apart until the end so that the log can show what each
 * one added.
 */
#include "game/events/outcomes/InterviewResultOutcomeStrategy.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/events/gameevents/GameEvent.h"
#include "game/events/outcomes/ChanceRoll.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<GameEvent> InterviewResultOutcomeStrategy::GetOutcomeEvent(const core::EntityPtr& invoker,
                                                                           const std::vector<std::string>& ids) {
  if (ids.size() < MinimumCandidates()) return nullptr;
  const auto hero = GameManagers::Find<Hero>();
  // Without a hero, luck counts as 0 and so does each skill level below.
  const float luckPart = luckSuccessChance * (hero ? hero->Luck() : 0);
  float skillsPart = 0;
  const auto requirements = invoker ? invoker->GetShared<SkillsProfileComponent>() : nullptr;
  if (requirements && !requirements->skillInfos.empty()) {
    std::int64_t surplus = 0;
    // Levels under a requirement subtract: levels 5 and 1 against requirements 3 and 2 give 2 - 1
    // = 1, so a factor of 0.05 adds 0.05.
    for (const SkillInfo& requirement : requirements->skillInfos)
      surplus += static_cast<std::int64_t>(hero ? hero->GetSkillLevel(requirement.skillId) : 0) - requirement.skillLevel;
    skillsPart = skillsSurplusBonusChance * static_cast<float>(surplus);
  }
  // The sum is not clamped. A large skill deficit can take it below 0, where no draw succeeds.
  const float chance = baseSuccessChance + luckPart + skillsPart;
  platform::Log::Info(fmt::format("Вероятность успеха интервью: базовая({}) + от удачи({}) + от скиллов({}) = {}", baseSuccessChance,
                                  luckPart, skillsPart, chance));
  return EventOf(ChanceRoll::Succeeds(chance) ? ids[0] : ids[1]);
}

void InterviewResultOutcomeStrategy::CheckData(std::vector<std::string>& problems) const {
  ChanceRoll::CheckChance("baseSuccessChance", baseSuccessChance, problems);
  ChanceRoll::CheckChance("luckSuccessChance", luckSuccessChance, problems);
  ChanceRoll::CheckChance("skillsSurplusBonusChance", skillsSurplusBonusChance, problems);
}

}  // namespace project
