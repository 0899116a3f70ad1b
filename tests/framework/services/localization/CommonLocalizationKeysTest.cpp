/*
 * Checks the shared words a localization blueprint carries, read through the object the controller
 * hands out after start-up. SetUp writes a blueprint and an English source, starts the controller
 * and keeps its common keys; the tests then ask for formatted years and levels, stat names by type
 * alias, and the list of key and default text pairs.
 */
#include <gtest/gtest.h>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "tests/framework/services/localization/LocalizationWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

class CommonLocalizationKeysTest : public LocalizationWorld {
 protected:
  void SetUp() override {
    // Each field points at a source key, except that "Unsourced" has no entry in the English
    // source below. Its own default text and the defineNewKey flag are what make "No effects"
    // appear.
    const json words = {{"levelShort", {{"localizationKey", "LevelShort"}}},
                        {"yearsShort", {{"localizationKey", "YearsShort"}}},
                        {"yearSingular", {{"localizationKey", "Year"}}},
                        {"yearsPlural", {{"localizationKey", "Years"}}},
                        {"softCurrency", {{"localizationKey", "Money"}}},
                        {"actionPointsFull", {{"localizationKey", "AP"}}},
                        {"ageLT", {{"localizationKey", "Age"}}},
                        {"noEffectsLT", {{"localizationKey", "Unsourced"}, {"tempValue", "No effects"}, {"defineNewKey", true}}}};
    ASSERT_NE(StartLocalization({SettingsRow({{"defaultSource", "English"}}), BlueprintRow(words),
                                 SourceRow("English", {Entry("LevelShort", "lvl"), Entry("YearsShort", "y"), Entry("Year", "year"),
                                                       Entry("Years", "years"), Entry("Money", "Money"),
                                                       Entry("AP", "Action points"), Entry("Age", "Age")})}),
              nullptr);
    keys = controller->GetCommonLocalizationKeys();
    ASSERT_NE(keys, nullptr);
  }

  std::shared_ptr<const CommonLocalizationKeys> keys;
};

TEST_F(CommonLocalizationKeysTest, YearsAndLevelFormats) {
  // Only 1 takes the singular word; 0, 2 and -1 take the plural. The short form joins number and
  // word without a space, while the level keeps one.
  EXPECT_EQ(keys->YearsLocalized(1, false), "1 year");
  EXPECT_EQ(keys->YearsLocalized(0, false), "0 years");
  EXPECT_EQ(keys->YearsLocalized(2, false), "2 years");
  EXPECT_EQ(keys->YearsLocalized(-1, false), "-1 years");
  EXPECT_EQ(keys->YearsLocalized(5, true), "5y");
  EXPECT_EQ(keys->LevelShortLocalized(3), "3 lvl");
}

TEST_F(CommonLocalizationKeysTest, StatNamesByAlias) {
  EXPECT_EQ(keys->GetTextByTypeAlias(TypeAlias::MoneyStat), "Money");
  EXPECT_EQ(keys->GetTextByTypeAlias(TypeAlias::ActionPointsStat), "Action points");
  EXPECT_EQ(keys->GetTextByTypeAlias(TypeAlias::AgeStat), "Age");
  // Must stay ahead of the two failing lookups, since each of those logs an error. An alias
  // without a name, such as 65000, is reported by its number.
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(keys->GetTextByTypeAlias(TypeAlias::Hero), "");
  EXPECT_EQ(keys->GetTextByTypeAlias(static_cast<TypeAlias>(65000)), "");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Text was not set for Hero.", "Text was not set for 65000."}));
}

TEST_F(CommonLocalizationKeysTest, WordsAndTheirKeys) {
  EXPECT_EQ(keys->NoEffects(), "No effects");
  // A word the data leaves out has an empty key, which is its own text.
  EXPECT_EQ(keys->Luck(), "");
  const auto pairs = keys->LocalizationKeyValue();
  ASSERT_EQ(pairs.size(), 57u);
  EXPECT_EQ(pairs.front().first, "");
  // The second half of a pair is the blueprint's default text, not the source's: levelShort sets
  // none, so it is empty although the source says "lvl".
  EXPECT_EQ(pairs[1], (LocalizationKeyValuePair{"LevelShort", ""}));
  EXPECT_EQ(pairs.back(), (LocalizationKeyValuePair{"Unsourced", "No effects"}));
}

}  // namespace
}  // namespace core::testing
