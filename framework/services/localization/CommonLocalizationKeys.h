/*
 * Holds a fixed vocabulary of localizable texts as a component, filled from JSON and read through
 * one accessor per word. VisitJsonFields() ties each field to its JSON name, the accessors
 * localize the fields on request, and LocalizationKeyValue() reports the same fields as keys with
 * default texts. These places are kept in step by hand: a new word needs a field, an accessor, a
 * visitor line and an entry in the list in the source file. The compiler notices none of these
 * omissions by itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace core {

// The words many screens and mechanics share, on the localization entity's blueprint (read-only: it is
// never saved with the entity). Each word is its field's text localized without tokens.
class CommonLocalizationKeys final : public Component, public ILocalizationKeysSource, public platform::JsonFields {
 public:
  // GetTypeAlias() answers this same constant, so the alias known from the type and the one asked
  // of an object cannot differ.
  static constexpr TypeAlias Alias = TypeAlias::CommonLocalizationKeys;
  static constexpr bool ReadOnly = true;

  CommonLocalizationKeys() = default;
  // The tag only selects this constructor; its value is ignored, and the texts start out just as
  // they do in the default constructor.
  explicit CommonLocalizationKeys(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Each of these accessors localizes anew and returns its own string, with nothing cached in this
  // class. A caller that keeps the result, in a label for example, has to ask again after a
  // language change.
  std::string Level() const { return level.Localize(); }
  std::string LevelShort() const { return levelShort.Localize(); }
  // YearsLocalized() puts this directly after the number, so any blank wanted between them has to
  // be part of the text.
  std::string YearsShort() const { return yearsShort.Localize(); }
  // Used for exactly one year. The field behind it is yearSingular, without the "s" that the
  // accessor and the plural field have.
  std::string YearsSingular() const { return yearSingular.Localize(); }
  std::string YearsPlural() const { return yearsPlural.Localize(); }
  std::string PerYear() const { return perYearLT.Localize(); }
  std::string Male() const { return male.Localize(); }
  std::string Female() const { return female.Localize(); }
  // Also the answer of GetTextByTypeAlias() for the money stat, so changing this word changes that
  // stat's name too.
  std::string SoftCurrency() const { return softCurrency.Localize(); }
  std::string SoftCurrencyShort() const { return softCurrencyShort.Localize(); }
  std::string HardCurrency() const { return hardCurrency.Localize(); }
  std::string HardCurrencyShort() const { return hardCurrencyShort.Localize(); }
  std::string ActionPointsShort() const { return actionPointsShort.Localize(); }
  // Also the name of the action points stat in GetTextByTypeAlias().
  std::string ActionPointsFull() const { return actionPointsFull.Localize(); }
  std::string ActionPointsGenitive() const { return actionPointsGenitive.Localize(); }
  // From here to Free() the fields end in LocalizableText, and from Choose() on they end in LT;
  // the suffix carries no difference in behaviour.
  std::string Upkeep() const { return upkeepLocalizableText.Localize(); }
  std::string Buy() const { return buyLocalizableText.Localize(); }
  std::string Sell() const { return sellLocalizableText.Localize(); }
  std::string Cost() const { return costLocalizableText.Localize(); }
  // Reads unavailableLocalizableText; the "Yet" is in the accessor's name only.
  std::string UnavailableYet() const { return unavailableLocalizableText.Localize(); }
  std::string Free() const { return freeLocalizableText.Localize(); }
  std::string Choose() const { return chooseLT.Localize(); }
  std::string Expanses() const { return expansesLT.Localize(); }
  std::string Max() const { return maxLT.Localize(); }
  std::string Min() const { return minLT.Localize(); }
  // The twelve words from Age() to Romance() are stat names that GetTextByTypeAlias() also hands
  // out. A change to one of them shows both where the accessor is called and where a stat is named
  // by its alias.
  std::string Age() const { return ageLT.Localize(); }
  std::string Attraction() const { return attractionLT.Localize(); }
  std::string Darkness() const { return darknessLT.Localize(); }
  std::string Friendship() const { return friendshipLT.Localize(); }
  std::string Happiness() const { return happinessLT.Localize(); }
  std::string Health() const { return healthLT.Localize(); }
  std::string Intelligence() const { return intelligenceLT.Localize(); }
  std::string Karma() const { return karmaLT.Localize(); }
  std::string Light() const { return lightLT.Localize(); }
  std::string Luck() const { return luckLT.Localize(); }
  std::string Mana() const { return manaLT.Localize(); }
  std::string Romance() const { return romanceLT.Localize(); }
  // From here on the words are reached only through their accessors or the key list; no stat alias
  // leads to them.
  std::string Requirements() const { return requirementsLT.Localize(); }
  std::string You() const { return youLT.Localize(); }
  std::string Race() const { return raceLT.Localize(); }
  std::string Gender() const { return genderLT.Localize(); }
  std::string SexOrientation() const { return sexOrientationLT.Localize(); }
  std::string Relations() const { return relationsLT.Localize(); }
  std::string WorkPlace() const { return workPlaceLT.Localize(); }
  std::string WorkPosition() const { return workPositionLT.Localize(); }
  std::string Skills() const { return skillsLT.Localize(); }
  std::string BodyType() const { return bodyTypeLT.Localize(); }
  std::string Hobby() const { return hobbyLT.Localize(); }
  std::string Death() const { return deathLT.Localize(); }
  std::string Promotion() const { return promotionLT.Localize(); }
  std::string MagicWorld() const { return magicWorldLT.Localize(); }
  std::string Missing() const { return missingLT.Localize(); }
  std::string SexWith() const { return sexWithLT.Localize(); }
  std::string GeneralTenure() const { return generalTenureLT.Localize(); }
  std::string Effects() const { return effectsLT.Localize(); }
  std::string Selected() const { return selectedLT.Localize(); }
  std::string NoEffects() const { return noEffectsLT.Localize(); }

  // The level, one blank, LevelShort.
  std::string LevelShortLocalized(std::int32_t level) const;
  // The number, then YearsShort directly after it; or one blank and YearsSingular for exactly 1,
  // YearsPlural for every other number.
  std::string YearsLocalized(std::int32_t years, bool shortFormat) const;
  // The name of the stat of the alias; another alias logs "Text was not set for {0}." and gives "".
  std::string GetTextByTypeAlias(TypeAlias typeAlias) const;

  // The 57 words' (key, default text), in declaration order.
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override;

  // The fields are public and hold the localizable text, not the finished word; call the accessor
  // to get a string in the current language. The order matters for LocalizationKeyValue(), which
  // promises declaration order.
  LocalizableText level;
  LocalizableText levelShort;
  LocalizableText yearsShort;
  LocalizableText yearSingular;
  LocalizableText yearsPlural;
  LocalizableText perYearLT;
  LocalizableText male;
  LocalizableText female;
  LocalizableText softCurrency;
  LocalizableText softCurrencyShort;
  LocalizableText hardCurrency;
  LocalizableText hardCurrencyShort;
  LocalizableText actionPointsShort;
  LocalizableText actionPointsFull;
  LocalizableText actionPointsGenitive;
  // The member name is also the JSON name, long suffix included, so a rename here should not be
  // carried into VisitJsonFields() unless the data changes with it.
  LocalizableText upkeepLocalizableText;
  LocalizableText buyLocalizableText;
  LocalizableText sellLocalizableText;
  LocalizableText costLocalizableText;
  LocalizableText unavailableLocalizableText;
  LocalizableText freeLocalizableText;
  LocalizableText chooseLT;
  LocalizableText expansesLT;
  LocalizableText maxLT;
  LocalizableText minLT;
  LocalizableText ageLT;
  LocalizableText attractionLT;
  LocalizableText darknessLT;
  LocalizableText friendshipLT;
  LocalizableText happinessLT;
  LocalizableText healthLT;
  LocalizableText intelligenceLT;
  LocalizableText karmaLT;
  LocalizableText lightLT;
  LocalizableText luckLT;
  LocalizableText manaLT;
  LocalizableText romanceLT;
  LocalizableText requirementsLT;
  LocalizableText youLT;
  LocalizableText raceLT;
  LocalizableText genderLT;
  LocalizableText sexOrientationLT;
  LocalizableText relationsLT;
  LocalizableText workPlaceLT;
  LocalizableText workPositionLT;
  LocalizableText skillsLT;
  LocalizableText bodyTypeLT;
  LocalizableText hobbyLT;
  LocalizableText deathLT;
  LocalizableText promotionLT;
  LocalizableText magicWorldLT;
  LocalizableText missingLT;
  LocalizableText sexWithLT;
  LocalizableText generalTenureLT;
  LocalizableText effectsLT;
  LocalizableText selectedLT;
  LocalizableText noEffectsLT;

 protected:
  // The strings are the names used in the JSON data and match the member names exactly. A changed
  // string no longer finds the data stored under the old name, and a field missing here is never
  // offered to the visitor, so its text stays as constructed.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("level", level);
    visitor.Field("levelShort", levelShort);
    visitor.Field("yearsShort", yearsShort);
    // Spelled "yearSingular" next to "yearsShort" and "yearsPlural"; the data has to use the same
    // uneven spelling.
    visitor.Field("yearSingular", yearSingular);
    visitor.Field("yearsPlural", yearsPlural);
    visitor.Field("perYearLT", perYearLT);
    visitor.Field("male", male);
    visitor.Field("female", female);
    visitor.Field("softCurrency", softCurrency);
    visitor.Field("softCurrencyShort", softCurrencyShort);
    visitor.Field("hardCurrency", hardCurrency);
    visitor.Field("hardCurrencyShort", hardCurrencyShort);
    visitor.Field("actionPointsShort", actionPointsShort);
    visitor.Field("actionPointsFull", actionPointsFull);
    visitor.Field("actionPointsGenitive", actionPointsGenitive);
    visitor.Field("upkeepLocalizableText", upkeepLocalizableText);
    visitor.Field("buyLocalizableText", buyLocalizableText);
    visitor.Field("sellLocalizableText", sellLocalizableText);
    visitor.Field("costLocalizableText", costLocalizableText);
    visitor.Field("unavailableLocalizableText", unavailableLocalizableText);
    visitor.Field("freeLocalizableText", freeLocalizableText);
    visitor.Field("chooseLT", chooseLT);
    // "expansesLT" is the spelling the data must use, the same as in the field and the accessor.
    visitor.Field("expansesLT", expansesLT);
    visitor.Field("maxLT", maxLT);
    visitor.Field("minLT", minLT);
    visitor.Field("ageLT", ageLT);
    visitor.Field("attractionLT", attractionLT);
    visitor.Field("darknessLT", darknessLT);
    visitor.Field("friendshipLT", friendshipLT);
    visitor.Field("happinessLT", happinessLT);
    visitor.Field("healthLT", healthLT);
    visitor.Field("intelligenceLT", intelligenceLT);
    visitor.Field("karmaLT", karmaLT);
    visitor.Field("lightLT", lightLT);
    visitor.Field("luckLT", luckLT);
    visitor.Field("manaLT", manaLT);
    visitor.Field("romanceLT", romanceLT);
    visitor.Field("requirementsLT", requirementsLT);
    visitor.Field("youLT", youLT);
    visitor.Field("raceLT", raceLT);
    visitor.Field("genderLT", genderLT);
    visitor.Field("sexOrientationLT", sexOrientationLT);
    visitor.Field("relationsLT", relationsLT);
    visitor.Field("workPlaceLT", workPlaceLT);
    visitor.Field("workPositionLT", workPositionLT);
    visitor.Field("skillsLT", skillsLT);
    visitor.Field("bodyTypeLT", bodyTypeLT);
    visitor.Field("hobbyLT", hobbyLT);
    visitor.Field("deathLT", deathLT);
    visitor.Field("promotionLT", promotionLT);
    visitor.Field("magicWorldLT", magicWorldLT);
    visitor.Field("missingLT", missingLT);
    visitor.Field("sexWithLT", sexWithLT);
    visitor.Field("generalTenureLT", generalTenureLT);
    visitor.Field("effectsLT", effectsLT);
    visitor.Field("selectedLT", selectedLT);
    visitor.Field("noEffectsLT", noEffectsLT);
  }
};

}  // namespace core
