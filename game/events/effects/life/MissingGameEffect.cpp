/*
 * Ends the target creature without its death event and shows it as an NPC glyph, its name and a
 * word in the negative colour. OnCalculate stores the name as the result's payload, and the
 * header's VerbalText reads it back as a string.
 */
#include "game/events/effects/life/MissingGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/life/CreatureEnd.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> MissingGameEffect::OnCalculate() {
  const auto target = Target();
  const auto creature = TargetCreature::Of(target);
  if (!creature) {
    const auto main = core::EntityBindingsUtility::ExistingMainController(*target);
    platform::Log::Error("Not implemented for " + (main ? main->ToString() : target->ToString()) + ".");
    // The empty name keeps the payload a string, the type VerbalText asks for.
    return GameEffectExtensions::GetResult(*this, std::string());
  }
  // Read before the creature is ended, so the card does not depend on what that leaves of it.
  const std::string name = creature->FullName();
  CreatureEnd::WithoutDeathEvent(*creature);
  return GameEffectExtensions::GetResult(*this, name);
}

std::string MissingGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::NPC); }

std::string MissingGameEffect::ResultText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return core::RichTextHelperExtensions::RedNegativeColor(keys ? keys->Missing() : std::string());
}

}  // namespace project
