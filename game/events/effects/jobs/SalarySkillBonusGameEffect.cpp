/*
 * Compares the worker's levels in the vacancy's required skills with the levels asked for and pays
 * that share of the salary, times a multiplier, into the purse found by JobPayment. The whole
 * ratio is paid, not just the part above the requirement.
 */
#include "game/events/effects/jobs/SalarySkillBonusGameEffect.h"

#include <cstdint>

#include "game/events/effects/GameEffectResult.h"
#include "game/events/effects/jobs/JobPayment.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/Character.h"
#include "game/life/economy/MoneyController.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SalarySkillBonusGameEffect::OnCalculate() {
  const auto parties = JobPayment::Find(*this);
  if (!parties) return GameEffectResult::Fail();
  const auto vacancy = parties->job->GetVacancy();
  const auto worker = parties->job->Worker();
  // Levels are summed over all requirements, so a surplus in one skill makes up for a lack in
  // another: 15 and 5 held against 10 and 10 required is 20 to 20.
  std::int64_t held = 0;
  std::int64_t required = 0;
  if (vacancy && worker)
    for (const SkillInfo& requirement : vacancy->SkillsRequirements()) {
      held += worker->GetSkillLevel(requirement.skillId);
      required += requirement.skillLevel;
    }
  std::int32_t bonus = 0;
  // Keeps the division from a zero divisor; both sums also stay 0 when the vacancy or the worker
  // is missing.
  if (required != 0) {
    // The sums become floats before the division, which would otherwise drop the fraction: 30 held
    // of 20 required is 1.5, so a salary of 1000 with multiplier 1 pays 1500.
    const float amount = skillsSurplusSalaryMultiplier * (static_cast<float>(held) / static_cast<float>(required)) *
                         static_cast<float>(parties->job->Salary());
    bonus = JobPayment::Truncated(amount);
  }
  // A bonus of 0 is still booked and shown as a result; it is not a Fail.
  parties->money->AddMoney(bonus);
  return GameEffectExtensions::GetResult(*this, bonus);
}

std::string SalarySkillBonusGameEffect::IconText(const GameEffectResult&) { return JobPayment::IconText(); }
std::string SalarySkillBonusGameEffect::VerbalText(const GameEffectResult&) { return JobPayment::VerbalText(); }
std::string SalarySkillBonusGameEffect::ResultText(const GameEffectResult& result) { return JobPayment::ResultText(result); }

void SalarySkillBonusGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  JobPayment::CheckAimedAtWorker(targetAlias, problems);
}

}  // namespace project
