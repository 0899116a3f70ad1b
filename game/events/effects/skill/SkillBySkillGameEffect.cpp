/*
 * Rewards one skill according to the level of another: OnCalculate computes the sum in double,
 * rounds it once and uses that whole number both for the creature and for the card. VerbalText
 * puts the rewarded skill first and the one it depends on in brackets.
 */
#include "game/events/effects/skill/SkillBySkillGameEffect.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/skill/SkillNames.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// 2.5 becomes 3 and -2.5 becomes -3. NaN is tested first because it fails both range comparisons
// and would reach the cast.
std::int32_t RoundedHalfAwayFromZero(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  // Values at or beyond the limits, infinities included, are held to them, since casting a double
  // outside the int32 range is undefined.
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> SkillBySkillGameEffect::OnCalculate() {
  const auto creature = TargetCreature::Of(Target());
  if (!creature) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // With base 1.5, factor 0.5 and level 4 the sum is 3.5, so 4 levels are added.
  const double amount = static_cast<double>(baseSkillReward) +
                        static_cast<double>(neededSkillReward) * static_cast<double>(creature->GetSkillLevel(neededSkillId));
  const std::int32_t added = RoundedHalfAwayFromZero(amount);
  creature->AddSkillLevel(rewardSkillId, added);
  return GameEffectExtensions::GetResult(*this, added);
}

std::string SkillBySkillGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Skill); }

std::string SkillBySkillGameEffect::VerbalText(const GameEffectResult&) {
  return SkillNames::Of(rewardSkillId) + " (" + SkillNames::Of(neededSkillId) + ")";
}

std::string SkillBySkillGameEffect::ResultText(const GameEffectResult& result) {
  return GetNumericResultText(static_cast<float>(result.Result<std::int32_t>()));
}

void SkillBySkillGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (rewardSkillId.empty() || neededSkillId.empty()) problems.push_back("both skill ids are needed");
}

}  // namespace project
