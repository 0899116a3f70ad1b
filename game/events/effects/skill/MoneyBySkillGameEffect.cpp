/*
 * Multiplies the target character's skill level by a fixed rate and adds the product to its money.
 * The amount paid is also the payload, so ResultText shows the sum after limiting, not a fresh
 * calculation. The label names the currency and the skill.
 */
#include "game/events/effects/skill/MoneyBySkillGameEffect.h"

#include <algorithm>
#include <limits>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/skill/SkillNames.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "game/life/SharedWords.h"
#include "game/life/economy/MoneyController.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> MoneyBySkillGameEffect::OnCalculate() {
  const auto character = TargetCreature::Of<Character>(Target());
  // Money is null both for a target that is no Character and for a character without a money
  // controller, so one check covers both.
  const auto money = character ? character->Money() : nullptr;
  if (!money) {
    platform::Log::Error("moneyController == null");
    return GameEffectResult::Fail();
  }
  // In 64 bits and held to the int32 range, so a large level cannot wrap.
  const std::int64_t product = static_cast<std::int64_t>(character->GetSkillLevel(skillId)) * moneyPerSkillLevel;
  // Level 3 at 50 per level pays 150. Level 100000 at 50000 gives 5000000000, which is held to
  // 2147483647.
  const auto amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                                         std::numeric_limits<std::int32_t>::max()));
  money->AddMoney(amount);
  return GameEffectExtensions::GetResult(*this, amount);
}

std::string MoneyBySkillGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Money); }

std::string MoneyBySkillGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return (keys ? keys->SoftCurrency() : std::string()) + " (" + SkillNames::Of(skillId) + ")";
}

// The payload is read as the int32 that OnCalculate stored; 150 becomes "+150" in the money
// colour.
std::string MoneyBySkillGameEffect::ResultText(const GameEffectResult& result) {
  return core::RichTextHelperExtensions::MoneyColor("+" + std::to_string(result.Result<std::int32_t>()));
}

void MoneyBySkillGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (skillId.empty()) problems.push_back("no skillId");
}

}  // namespace project
