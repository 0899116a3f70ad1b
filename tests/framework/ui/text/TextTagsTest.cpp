/*
 * Pins down the exact markup that the text helpers write: sprite tags for icons, colour and strike
 * tags, font and size tags, and the named colours of a library. RichTextHelperExtensions is tested
 * with an engine because it works through a RichTextHelper placed in the scene, while the other
 * types are called statically or on plain objects. Designer values enter as JSON through
 * ReadDesignerFields, and log captures show which lookups report an error and which stay silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/text/ColorsLibrary.h"
#include "framework/ui/text/FontInfo.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "framework/ui/text/TextFormat.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/text/Utf8.h"

namespace core {
namespace {

using platform::Color;

TEST(GlyphsTest, StatAliasesAnswerTheirIcons) {
  struct Case {
    TypeAlias alias;
    std::string tag;
  };
  const std::vector<Case> cases = {
      {TypeAlias::AgeStat, "<sprite=23>"},       {TypeAlias::LightStat, "<sprite=23>"},
      {TypeAlias::DarknessStat, "<sprite=23>"},  {TypeAlias::HappinessStat, "<sprite=10>"},
      {TypeAlias::HealthStat, "<sprite=11>"},    {TypeAlias::ManaStat, "<sprite=15>"},
      {TypeAlias::IntelligenceStat, "<sprite=12>"}, {TypeAlias::AttractionStat, "<sprite=3>"},
      {TypeAlias::KarmaStat, "<sprite=13>"},     {TypeAlias::ActionPointsStat, "<sprite=2>"},
      {TypeAlias::FriendshipStat, "<sprite=4>"}, {TypeAlias::RomanceStat, "<sprite=18>"},
      {TypeAlias::PetsNumberStat, "<sprite=34>"}, {TypeAlias::LuckStat, "<sprite=33>"},
      {TypeAlias::ShopPriceStat, "<sprite=1>"},  {TypeAlias::SellPriceStat, "<sprite=1>"},
      {TypeAlias::MoneyStat, "<sprite=1>"},
  };
  // The capture is opened before the lookups and not cleared, so the empty check has to stand
  // before the None lookup, which adds one error and answers an empty tag.
  platform::LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(Glyphs::GetGlyphByTypeAlias(c.alias), c.tag);
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(Glyphs::GetGlyphByTypeAlias(TypeAlias::None), "");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Text was not set for None."}));
}

TEST(GlyphsTest, ConceptsShareTheDefaultIcon) {
  EXPECT_EQ(Glyphs::Buff, Glyphs::Default);
  EXPECT_EQ(Glyphs::Default, "<sprite=23>");
  for (const auto tag : {Glyphs::Age, Glyphs::Darkness, Glyphs::Light, Glyphs::BodyType, Glyphs::Problem, Glyphs::Race,
                         Glyphs::Tenure})
    EXPECT_EQ(tag, "<sprite=23>");
  EXPECT_EQ(Glyphs::Pet, Glyphs::PetsNumber);
  EXPECT_EQ(Glyphs::Pet, "<sprite=34>");
  EXPECT_EQ(Glyphs::Infinity, "<sprite=0>");
  EXPECT_EQ(Glyphs::GreenCheckMark, "<sprite=36>");
  EXPECT_EQ(Glyphs::Curse, "<sprite=24>");
  EXPECT_EQ(Glyphs::NPC, "<sprite=27>");
}

TEST(RichTextHelperTest, ColourTagsAndStrikeAreExact) {
  struct Case {
    Color color;
    std::string tag;
  };
  // Alpha is dropped and channels are clamped to 0..1, then scaled by 255 and rounded: 0.5 gives
  // 127.5, so 80; 0.25 gives 63.75, so 40; 0.1 gives 25.5, so 1A. In the last case 1.5 becomes FF
  // and -0.2 becomes 00.
  const std::vector<Case> cases = {
      {Color{1, 0, 0, 0.3f}, "<color=#FF0000>"},
      {Color{0, 0, 0}, "<color=#000000>"},
      {Color{1, 1, 1}, "<color=#FFFFFF>"},
      {Color{0.5f, 0.25f, 0.1f}, "<color=#80401A>"},
      {Color{1.5f, -0.2f, 0.4f}, "<color=#FF0066>"},
  };
  for (const auto& c : cases) EXPECT_EQ(RichTextHelper::GetColorTag(c.color), c.tag);
  EXPECT_EQ(RichTextHelper::Strike(""), "<s></s>");
  EXPECT_EQ(RichTextHelper::Strike("Job"), "<s>Job</s>");
}

TEST(RichTextHelperTest, HyphenConstantsCountCodePoints) {
  EXPECT_EQ(RichTextHelper::ColorCloseTag, "</color>");
  EXPECT_EQ(RichTextHelper::HiddenHyphen, "<alpha=#00>\xC2\xAD<alpha=#FF>");
  // Each alpha tag has 11 characters, so two tags and the one soft hyphen between them make 23
  // code points. A byte count would give 24, as the soft hyphen takes two bytes in UTF-8.
  EXPECT_EQ(platform::Utf8::CountCodePoints(RichTextHelper::HiddenHyphen), 23u);
  EXPECT_EQ(RichTextHelper::NonBreakingHyphen, "\xE2\x80\x91");
  EXPECT_EQ(platform::Utf8::CountCodePoints(RichTextHelper::NonBreakingHyphen), 1u);
  // The space is a non-breaking hyphen (U+2011) drawn with zero alpha: it takes up width and
  // forbids a line break, but is not seen. The second tag restores full alpha for the text that
  // follows.
  EXPECT_EQ(RichTextHelper::NonBreakingSpace, "<alpha=#00>\xE2\x80\x91<alpha=#FF>");
  EXPECT_EQ(platform::Utf8::CountCodePoints(RichTextHelper::NonBreakingSpace), 23u);
}

TEST(RichTextHelperTest, ExtensionsColourWithTheScenesHelper) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::LogCapture log;
  // With no helper in the scene yet, the text comes back without tags and one error is logged.
  EXPECT_EQ(RichTextHelperExtensions::MoneyColor("5"), "5");
  EXPECT_EQ(log.Errors().size(), 1u);
  const auto helper = platform::SceneObject::Create("RichTextHelper")->AddComponent<RichTextHelper>();
  // Colours may be given with three or four numbers, as moneyColor shows.
  helper->ReadDesignerFields(nlohmann::json::parse(R"({"redNegativeColor": [1, 0, 0], "moneyColor": [1, 0.8, 0, 1],
      "aPColor": [0, 0, 1], "curseColor": [0.5, 0, 0.5], "greenPositiveColor": [0, 1, 0], "defaultTextColor": [0.2, 0.2, 0.2]})"),
                             "Main.json");
  engine.Tick(0);
  EXPECT_EQ(RichTextHelperExtensions::RedNegativeColor("-3"), "<color=#FF0000>-3</color>");
  EXPECT_EQ(RichTextHelperExtensions::MoneyColor("5"), "<color=#FFCC00>5</color>");
  EXPECT_EQ(RichTextHelperExtensions::APColor("2"), "<color=#0000FF>2</color>");
  EXPECT_EQ(RichTextHelperExtensions::CurseColor("Hex"), "<color=#800080>Hex</color>");
  EXPECT_EQ(RichTextHelperExtensions::Strike("x"), "<s>x</s>");
  EXPECT_EQ(helper->GreenPositiveColorTag(), "<color=#00FF00>");
  EXPECT_EQ(helper->DefaultTextColorTag(), "<color=#333333>");
  // The capture still holds the one error from before the helper existed, so a count of 1 means
  // that the coloured calls added none.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(FontInfoTest, OpenTagNamesTheFontAndItsMaterial) {
  EXPECT_EQ(FontInfo().GetOpenTag(), "");
  // The font name decides whether there is a tag: a material without a font gives nothing, and an
  // empty material leaves out its attribute.
  EXPECT_EQ(FontInfo("", "Outline").GetOpenTag(), "");
  EXPECT_EQ(FontInfo("DejaVu Sans Bold", "").GetOpenTag(), "<font=\"DejaVu Sans Bold\">");
  EXPECT_EQ(FontInfo("DejaVu Sans", "Shadow").GetOpenTag(), "<font=\"DejaVu Sans\" material=\"Shadow\">");
}

TEST(TextFormatTest, OpensFontThenSizeAndClosesInTheSameOrder) {
  TextFormat format;
  EXPECT_EQ(format.size, 33);
  EXPECT_EQ(format.Format("abc"), "abc");
  // The JSON names no size, so turning customSize on brings out the default 33.
  format.ReadDesignerFields(nlohmann::json::parse(R"({"font": true, "fontInfo": {"font": "F", "material": "M"},
      "customSize": true})"), "Screen.json");
  EXPECT_EQ(format.Format("abc"), "<font=\"F\" material=\"M\"><size=33>abc</font></size>");
  format.customSize = false;
  format.fontInfo.font = "";
  EXPECT_EQ(format.Format("abc"), "abc</font>");
}

TEST(ColorsLibraryTest, FirstOfANameWinsAndUnknownIsWhite) {
  ColorsLibrary library;
  platform::LogCapture log;
  library.ReadDesignerFields(nlohmann::json::parse(R"({"colors": [
      {"colorName": "Accent", "color": [1, 0, 0]},
      {"colorName": "Accent", "color": [0, 1, 0]},
      {"colorName": "accent", "color": [0, 0, 1]}]})"), "Colors.json");
  // Repeated names are accepted without a log entry; the lookup takes the first, and the list of
  // names keeps both.
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(library.GetColor("Accent"), (Color{1, 0, 0}));
  EXPECT_EQ(library.GetColor("accent"), (Color{0, 0, 1}));
  EXPECT_EQ(library.GetColor("Missing"), Color::White());
  EXPECT_EQ(library.ColorNames(), (std::vector<std::string>{"Accent", "Accent", "accent"}));
  // The names are a stored copy: changing colors directly leaves the three old ones in place until
  // RefreshNames rebuilds them from the two remaining entries.
  library.colors.pop_back();
  EXPECT_EQ(library.GetValues().size(), 3u);
  library.RefreshNames();
  EXPECT_EQ(library.GetValues(), (std::vector<std::string>{"Accent", "Accent"}));
  library.colors.clear();
  library.RefreshNames();
  EXPECT_TRUE(library.ColorNames().empty());
}

}  // namespace
}  // namespace core
