/*
 * Has the hero record the target as a partner and builds a card with a glyph, a localized word and
 * the partner's name. Only OnCalculate touches game state; the text methods read the shared words
 * or the stored payload.
 */
#include "game/events/effects/life/SexWithGameEffect.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SexWithGameEffect::OnCalculate() {
  const auto hero = GameManagers::Find<Hero>();
  if (!hero) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  const auto target = Target();
  // Comes before the creature check on purpose: a target of another kind is still recorded, though
  // no card follows.
  hero->HaveSexWith(*target);
  const auto creature = TargetCreature::Of(target);
  if (!creature) return GameEffectResult::Fail();
  return GameEffectExtensions::GetResult(*this, creature->FullName());
}

std::string SexWithGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Sex); }

std::string SexWithGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->SexWith() : std::string();
}

}  // namespace project
