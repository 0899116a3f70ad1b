/*
 * Pays the job's salary into the purse that JobPayment::Find returns and reports the amount paid.
 * The texts and the check of the target alias are left to JobPayment too.
 */
#include "game/events/effects/jobs/SalaryGameEffect.h"

#include "game/events/effects/GameEffectResult.h"
#include "game/events/effects/jobs/JobPayment.h"
#include "game/events/jobs/Job.h"
#include "game/life/economy/MoneyController.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SalaryGameEffect::OnCalculate() {
  const auto parties = JobPayment::Find(*this);
  if (!parties) return GameEffectResult::Fail();
  float amount = static_cast<float>(parties->job->Salary());
  // Multipliers compound: 1000 with sets giving 1.5 and 0.5 pays 750. With the flag off, the sets
  // are ignored even if filled.
  if (HasMultiplicators)
    for (const MultiplicatorsSet& set : multiplicatorsSets) amount *= set.GetMultiplier(*Target());
  // Truncating once at the end keeps the fractions between sets: 101 x 1.5 x 1.5 is 227.25 and
  // pays 227, where cutting after each step would pay 226.
  const std::int32_t paid = JobPayment::Truncated(amount);
  parties->money->AddMoney(paid);
  return GameEffectExtensions::GetResult(*this, paid);
}

std::string SalaryGameEffect::IconText(const GameEffectResult&) { return JobPayment::IconText(); }
std::string SalaryGameEffect::VerbalText(const GameEffectResult&) { return JobPayment::VerbalText(); }
std::string SalaryGameEffect::ResultText(const GameEffectResult& result) { return JobPayment::ResultText(result); }

void SalaryGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  JobPayment::CheckAimedAtWorker(targetAlias, problems);
}

}  // namespace project
