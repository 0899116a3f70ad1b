/*
 * Tells the hero to open or close the magic world and stores the same flag as the payload, from
 * which VerbalText decides whether to strike the word through.
 */
#include "game/events/effects/hero/MagicWorldDiscoveryGameEffect.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> MagicWorldDiscoveryGameEffect::OnCalculate() {
  // The hero comes from the game managers, so the resolved target is not used.
  const auto hero = GameManagers::Find<Hero>();
  if (!hero) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  hero->DiscoverMagicWorld(isDiscover);
  return GameEffectExtensions::GetResult(*this, isDiscover);
}

std::string MagicWorldDiscoveryGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::MagicWorld); }

std::string MagicWorldDiscoveryGameEffect::VerbalText(const GameEffectResult& result) {
  const auto keys = SharedWords::Keys();
  const std::string word = keys ? keys->MagicWorld() : std::string();
  // The flag is read from the result and not from the record; a payload that is no boolean reads
  // as false and shows the word struck through.
  return result.Result<bool>() ? word : core::RichTextHelperExtensions::Strike(word);
}

std::string MagicWorldDiscoveryGameEffect::ResultText(const GameEffectResult&) { return {}; }

}  // namespace project
