/*
 * Ends whatever the target's main controller turns out to be and packs the icon and words for the
 * card into the result as a JSON object. OnCalculate tries a creature first, then an item, and
 * logs an error for anything else. IconText and VerbalText later read the strings back through
 * Member, so both sides must agree on the keys "iconText" and "verbalText".
 */
#include "game/events/effects/items/DestroyGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/items/SilentDeath.h"
#include "game/events/items/Item.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Gives an empty string when the payload is no object, lacks the key or holds a non-string there,
// so a null member reads as empty text.
std::string Member(const GameEffectResult& result, const char* name) {
  const nlohmann::json payload = result.Payload();
  return payload.is_object() && payload.contains(name) && payload[name].is_string() ? payload[name].get<std::string>() : std::string();
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> DestroyGameEffect::OnCalculate() {
  const core::EntityPtr target = Target();
  const auto main = core::EntityBindingsUtility::ExistingMainController(*target);
  if (const auto creature = std::dynamic_pointer_cast<Creature>(main)) {
    // The shared words may be unavailable; the creature still dies then, with an empty verbalText.
    const auto keys = SharedWords::Keys();
    auto results = GameEffectExtensions::GetResult(
        *this, {{"iconText", std::string(core::Glyphs::Death)}, {"verbalText", keys ? keys->Death() : std::string()}});
    SilentDeath::Of(*creature);
    return results;
  }
  if (const auto item = std::dynamic_pointer_cast<Item>(main)) {
    // The item's name goes into the result before Destroy is called on it.
    auto results = GameEffectExtensions::GetResult(
        *this, {{"iconText", std::string(core::Glyphs::Item)}, {"verbalText", core::RichTextHelperExtensions::Strike(item->Name())}});
    item->Destroy();
    return results;
  }
  platform::Log::Error("Not implemented for " + (main ? main->ToString() : target->ToString()) + ".");
  // Nothing was ended, yet a result is returned; its null members come out of Member as empty
  // strings.
  return GameEffectExtensions::GetResult(*this, {{"iconText", nullptr}, {"verbalText", nullptr}});
}

std::string DestroyGameEffect::IconText(const GameEffectResult& result) { return Member(result, "iconText"); }

std::string DestroyGameEffect::VerbalText(const GameEffectResult& result) { return Member(result, "verbalText"); }

}  // namespace project
