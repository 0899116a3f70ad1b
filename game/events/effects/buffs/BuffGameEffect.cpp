/*
 * Asks Buff to start the configured buff and carries its name through the payload to the card
 * text.
 */
#include "game/events/effects/buffs/BuffGameEffect.h"

#include "framework/ui/text/Glyphs.h"
#include "game/events/buffs/Buff.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> BuffGameEffect::OnCalculate() {
  const auto buff = Buff::TryCreateAndActivateBuff(buffId, Invoker(), Target());
  // Null is the one sign that no buff started; nothing is logged here.
  if (!buff) return GameEffectResult::Fail();
  return GameEffectExtensions::GetResult(*this, buff->Name());
}

std::string BuffGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Buff); }

std::string BuffGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }

}  // namespace project
