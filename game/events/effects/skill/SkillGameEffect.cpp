/*
 * Adds a fixed number of levels to one skill of the target creature and shows the skill with that
 * number. The card is built from the effect's own fields, not from the result.
 */
#include "game/events/effects/skill/SkillGameEffect.h"

#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/skill/SkillNames.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SkillGameEffect::OnCalculate() {
  const auto creature = TargetCreature::Of(Target());
  if (!creature) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  creature->AddSkillLevel(skillId, skillReward);
  // The payload is null because no text method reads it; the result only makes the card appear.
  return GameEffectExtensions::GetResult(*this, nullptr);
}

std::string SkillGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Skill); }
std::string SkillGameEffect::VerbalText(const GameEffectResult&) { return SkillNames::Of(skillId); }
std::string SkillGameEffect::ResultText(const GameEffectResult&) { return GetNumericResultText(static_cast<float>(skillReward)); }

// Only an empty id is reported here; a skillReward of 0 or below passes.
void SkillGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (skillId.empty()) problems.push_back("no skillId");
}

}  // namespace project
