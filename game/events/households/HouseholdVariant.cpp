/*
 * Builds the cost line shown for a household variant and moves the variant's fields to and from
 * JSON. The cost line is put together afresh on each call from the current hero, the rich text
 * helper and the shared words, and it copes with any of them being absent. The picture travels
 * through JSON as its location string and is looked up again only when that string changes.
 */
#include "game/events/households/HouseholdVariant.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// The search resumes behind the inserted text, so a replacement of any byte length is never
// scanned again.
std::string Unbroken(std::string text) {
  const std::string space(core::RichTextHelper::NonBreakingSpace);
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + space.size())) text.replace(at, 1, space);
  return text;
}

}  // namespace

std::string HouseholdVariant::CostText() const {
  const auto keys = SharedWords::Keys();
  if (moneyCost == 0 && aPCost == 0) return keys ? keys->Free() : std::string();
  // The scene's colours, else the designers' defaults.
  const auto sceneHelper = core::RichTextHelper::Instance();
  const core::RichTextHelper defaults;
  const core::RichTextHelper& helper = sceneHelper ? *sceneHelper : defaults;
  const std::string space(core::RichTextHelper::NonBreakingSpace);
  // Without a hero, or without the matching controller, a cost counts as not affordable and is
  // shown in the negative colour.
  const auto hero = GameManagers::Find<Hero>();
  std::string text;
  if (moneyCost > 0) {
    const bool affordable = hero && hero->Money() && hero->Money()->HasMoney(moneyCost);
    const std::string amount = std::to_string(moneyCost);
    // Each part ends in its own space so that the next can follow directly: costs of 50 money and
    // 2 action points give the money part, the action-point part, then the per-year word.
    text += std::string(core::Glyphs::Money) + space + (affordable ? helper.MoneyColor(amount) : helper.RedNegativeColor(amount)) + space;
  }
  if (aPCost > 0) {
    const bool affordable = hero && hero->ActionPoints() && hero->ActionPoints()->Current() >= aPCost;
    const std::string amount = std::to_string(aPCost);
    text += std::string(core::Glyphs::AP) + space + (affordable ? helper.APColor(amount) : helper.RedNegativeColor(amount)) + space;
  }
  if (keys) text += Unbroken(keys->PerYear());
  return text;
}

void HouseholdVariant::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("nameLocalizableText", nameLocalizableText);
  // The visitor works on a string, so the present location goes in first: it is what gets written
  // out, and what remains if reading leaves the field untouched.
  std::string location = picture ? picture->Location() : std::string();
  visitor.Field("picture", location);
  visitor.Field("aPCost", aPCost);
  visitor.Field("moneyCost", moneyCost);
  visitor.Field("gameEffects", gameEffects);
  // An unchanged location keeps the picture already held.
  if (!visitor.IsReading() || location == (picture ? picture->Location() : std::string())) return;
  // An empty location clears the picture without an error; one that finds no picture also leaves
  // it null, but is logged.
  picture = location.empty() ? nullptr : platform::Picture::AtLocation(location);
  if (!location.empty() && !picture) platform::Log::Error("No picture file at '" + location + "' in " + visitor.Origin());
}

}  // namespace project
