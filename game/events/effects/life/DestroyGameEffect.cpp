/*
 * Destroys the target if it is an item, else kills the creature that TargetCreature::Of finds for
 * it. The icon and words differ by case, so OnCalculate stores them in a JSON payload, and
 * IconText and VerbalText fetch them again through Member under the same two keys.
 */
#include "game/events/effects/life/DestroyGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/effects/life/CreatureEnd.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "game/events/items/Item.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Any payload without a string under the name gives empty text, including the null members stored
// for an unsupported target.
std::string Member(const GameEffectResult& result, const char* name) {
  const nlohmann::json payload = result.Payload();
  if (!payload.is_object()) return {};
  const auto found = payload.find(name);
  return found != payload.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> DestroyGameEffect::OnCalculate() {
  const auto target = Target();
  // The cast gives null for a missing controller as well as for one of another type, and both go
  // on to the creature lookup.
  if (const auto item = std::dynamic_pointer_cast<Item>(core::EntityBindingsUtility::ExistingMainController(*target))) {
    // The name is read before the item, and with it its catalog reference, goes.
    auto results = GameEffectExtensions::GetResult(
        *this, nlohmann::json{{"iconText", std::string(core::Glyphs::Item)}, {"verbalText", core::RichTextHelper::Strike(item->Name())}});
    item->Destroy();
    return results;
  }
  const auto creature = TargetCreature::Of(target);
  if (!creature) {
    // The controller is looked up again only to name it in the log; without one, the target entity
    // is named.
    const auto main = core::EntityBindingsUtility::ExistingMainController(*target);
    platform::Log::Error("Not implemented for " + (main ? main->ToString() : target->ToString()) + ".");
    // This is an ordinary result with null members rather than a Fail, so both texts come out
    // empty.
    return GameEffectExtensions::GetResult(*this, nlohmann::json{{"iconText", nullptr}, {"verbalText", nullptr}});
  }
  // The kill can come before the result here, unlike the item's end above, because the texts use
  // only a glyph and a shared word and nothing of the creature.
  CreatureEnd::WithoutDeathEvent(*creature);
  const auto keys = SharedWords::Keys();
  return GameEffectExtensions::GetResult(
      *this, nlohmann::json{{"iconText", std::string(core::Glyphs::Death)}, {"verbalText", keys ? keys->Death() : std::string()}});
}

std::string DestroyGameEffect::IconText(const GameEffectResult& result) { return Member(result, "iconText"); }
std::string DestroyGameEffect::VerbalText(const GameEffectResult& result) { return Member(result, "verbalText"); }

}  // namespace project
