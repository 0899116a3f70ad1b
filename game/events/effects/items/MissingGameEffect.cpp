/*
 * Kills a target whose main controller is a creature, with its death event switched off, and shows
 * its full name beside the shared word for missing. Only the name travels in the payload; IconText
 * and ResultText ignore the result they are given.
 */
#include "game/events/effects/items/MissingGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/items/SilentDeath.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> MissingGameEffect::OnCalculate() {
  const core::EntityPtr target = Target();
  const auto main = core::EntityBindingsUtility::ExistingMainController(*target);
  const auto creature = std::dynamic_pointer_cast<Creature>(main);
  // The cast gives null both for a target without a main controller and for one whose controller
  // is no creature; the log names the controller if there is one, else the entity.
  if (!creature) {
    platform::Log::Error("Not implemented for " + (main ? main->ToString() : target->ToString()) + ".");
    return GameEffectExtensions::GetResult(*this, "");
  }
  // The full name is read while the creature is still alive; the kill comes after it.
  auto results = GameEffectExtensions::GetResult(*this, creature->FullName());
  SilentDeath::Of(*creature);
  return results;
}

std::string MissingGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::NPC); }

std::string MissingGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }

std::string MissingGameEffect::ResultText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return core::RichTextHelperExtensions::RedNegativeColor(keys ? keys->Missing() : std::string());
}

}  // namespace project
