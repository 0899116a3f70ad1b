/*
 * Composes the shared words into longer texts, picks a word for a stat, and lists the words'
 * localization entries. The composed texts go through the accessors in the header, so they use the
 * same localized words as direct callers. Word order and spacing are fixed by the format strings
 * here and not by the localized texts.
 */
#include "framework/services/localization/CommonLocalizationKeys.h"

#include <fmt/format.h>

#include "framework/foundation/registry/TypeAliasNames.h"
#include "platform/core/Log.h"

namespace core {

std::string CommonLocalizationKeys::LevelShortLocalized(std::int32_t level) const {
  // With level 7 and a LevelShort() of "lvl" this gives "7 lvl".
  return fmt::format("{} {}", level, LevelShort());
}

std::string CommonLocalizationKeys::YearsLocalized(std::int32_t years, bool shortFormat) const {
  // With a YearsShort() of "y", 5 gives "5y"; the short form has no singular, so 1 gives "1y".
  if (shortFormat) return fmt::format("{}{}", years, YearsShort());
  // Only exactly 1 takes the singular: 0, 21 and -1 all take YearsPlural(). A language with more
  // than two plural forms still gets one of these two words.
  return fmt::format("{} {}", years, years == 1 ? YearsSingular() : YearsPlural());
}

std::string CommonLocalizationKeys::GetTextByTypeAlias(TypeAlias typeAlias) const {
  // Stats are matched one by one, so a new stat alias falls to the error below until it has a case
  // here.
  switch (typeAlias) {
    case TypeAlias::AgeStat: return Age();
    case TypeAlias::HappinessStat: return Happiness();
    case TypeAlias::HealthStat: return Health();
    case TypeAlias::ManaStat: return Mana();
    case TypeAlias::IntelligenceStat: return Intelligence();
    case TypeAlias::AttractionStat: return Attraction();
    case TypeAlias::KarmaStat: return Karma();
    // The stat uses the full form; the short and genitive forms are reached only through their own
    // accessors.
    case TypeAlias::ActionPointsStat: return ActionPointsFull();
    case TypeAlias::FriendshipStat: return Friendship();
    case TypeAlias::RomanceStat: return Romance();
    case TypeAlias::LightStat: return Light();
    case TypeAlias::DarknessStat: return Darkness();
    case TypeAlias::LuckStat: return Luck();
    // Money has no word of its own and shares the one for soft currency.
    case TypeAlias::MoneyStat: return SoftCurrency();
    default: break;
  }
  // Reached only by an alias without a case. The log shows its registered name, or its number when
  // NameOfTypeAlias() has none, so the entry can be traced either way.
  const auto name = NameOfTypeAlias(typeAlias);
  platform::Log::Error(fmt::format("Text was not set for {}.",
                                   name ? std::string(*name) : std::to_string(static_cast<std::uint16_t>(typeAlias))));
  // The empty string lets the caller carry on; the log entry is the only sign of the failure.
  return {};
}

// Written out by hand, so a word left out still compiles and localizes but its key is not
// reported. Keep the order of the fields in the header, which makes the two lists easy to compare.
std::vector<LocalizationKeyValuePair> CommonLocalizationKeys::LocalizationKeyValue() const {
  return {
          level.LocalizationKeyValue(),
          levelShort.LocalizationKeyValue(),
          yearsShort.LocalizationKeyValue(),
          yearSingular.LocalizationKeyValue(),
          yearsPlural.LocalizationKeyValue(),
          perYearLT.LocalizationKeyValue(),
          male.LocalizationKeyValue(),
          female.LocalizationKeyValue(),
          softCurrency.LocalizationKeyValue(),
          softCurrencyShort.LocalizationKeyValue(),
          hardCurrency.LocalizationKeyValue(),
          hardCurrencyShort.LocalizationKeyValue(),
          actionPointsShort.LocalizationKeyValue(),
          actionPointsFull.LocalizationKeyValue(),
          actionPointsGenitive.LocalizationKeyValue(),
          upkeepLocalizableText.LocalizationKeyValue(),
          buyLocalizableText.LocalizationKeyValue(),
          sellLocalizableText.LocalizationKeyValue(),
          costLocalizableText.LocalizationKeyValue(),
          unavailableLocalizableText.LocalizationKeyValue(),
          freeLocalizableText.LocalizationKeyValue(),
          chooseLT.LocalizationKeyValue(),
          expansesLT.LocalizationKeyValue(),
          maxLT.LocalizationKeyValue(),
          minLT.LocalizationKeyValue(),
          ageLT.LocalizationKeyValue(),
          attractionLT.LocalizationKeyValue(),
          darknessLT.LocalizationKeyValue(),
          friendshipLT.LocalizationKeyValue(),
          happinessLT.LocalizationKeyValue(),
          healthLT.LocalizationKeyValue(),
          intelligenceLT.LocalizationKeyValue(),
          karmaLT.LocalizationKeyValue(),
          lightLT.LocalizationKeyValue(),
          luckLT.LocalizationKeyValue(),
          manaLT.LocalizationKeyValue(),
          romanceLT.LocalizationKeyValue(),
          requirementsLT.LocalizationKeyValue(),
          youLT.LocalizationKeyValue(),
          raceLT.LocalizationKeyValue(),
          genderLT.LocalizationKeyValue(),
          sexOrientationLT.LocalizationKeyValue(),
          relationsLT.LocalizationKeyValue(),
          workPlaceLT.LocalizationKeyValue(),
          workPositionLT.LocalizationKeyValue(),
          skillsLT.LocalizationKeyValue(),
          bodyTypeLT.LocalizationKeyValue(),
          hobbyLT.LocalizationKeyValue(),
          deathLT.LocalizationKeyValue(),
          promotionLT.LocalizationKeyValue(),
          magicWorldLT.LocalizationKeyValue(),
          missingLT.LocalizationKeyValue(),
          sexWithLT.LocalizationKeyValue(),
          generalTenureLT.LocalizationKeyValue(),
          effectsLT.LocalizationKeyValue(),
          selectedLT.LocalizationKeyValue(),
          noEffectsLT.LocalizationKeyValue()};
}

}  // namespace core
