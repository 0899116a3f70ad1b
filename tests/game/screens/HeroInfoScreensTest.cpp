/*
 * Checks that the hero's short bar and the full profile show what the live hero holds. Each test
 * starts a life, changes the hero's money, stats, skills or buffs directly, then reads texts and
 * image fills back by object path. Stat values go through Present, so that odd bounds can reach
 * the bars. The profile test depends on its order: the numbers set before opening, the order in
 * which buffs are applied and the tab left open decide what later steps expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/creatures/ManaStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/social/AttractionStat.h"
#include "game/screens/hero/HeroDetailedInfoScreen.h"
#include "game/screens/main/SummaryScreen.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

// A float stat made to show exactly these numbers, without its clamping and without the creature's
// reaction to its base: what the bar reads is the current value and the bounds.
void Present(core::FloatStat& stat, float current, float min, float max) {
  stat.min = min;
  stat.max = max;
  stat.currentValue = current;
  // Raised last, once all three fields are in place, so a listener reads the new value together
  // with its new bounds.
  stat.Changed();
}

class HeroInfoScreensTest : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLifeOnTheMainScreens();
    AnswerEvents();
  }

  std::string TextAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Text>()->GetText(); }
  float FillAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Image>()->FillAmount(); }
  bool Shows(const std::string& path) { return ObjectAt(path)->ActiveInHierarchy(); }
  // The cast gives null if the hero's buffs are held by another type; the callers below use the
  // result without a check.
  std::shared_ptr<AppliedBuffsController> Buffs() { return std::dynamic_pointer_cast<AppliedBuffsController>(hero->AppliedBuffs()); }
};

TEST_F(HeroInfoScreensTest, TheShortBarShowsTheHerosStatsAndFillsEveryBarWithinItsBound) {
  EXPECT_EQ(TextAt("HeroShortInfo/NameAndAge"), hero->FullName() + ", " + std::to_string(hero->Age()));
  EXPECT_TRUE(ObjectAt("HeroShortInfo/Settings")->ActiveSelf()) << "the stack has the settings panel";
  // Adds the difference, not the amount: a hero with 200 gets 1034, one with 2000 gets -766, and
  // both end at 1234.
  hero->Money()->AddMoney(1234 - hero->Money()->MoneyLeft());
  EXPECT_EQ(TextAt("HeroShortInfo/Money/Value"), "1234");
  EXPECT_EQ(TextAt("HeroShortInfo/Points/Value"), std::to_string(hero->ActionPoints()->Current()) + "/" + std::to_string(hero->ActionPoints()->Max()));

  enum class Bar { Health, Happiness, Mana };
  // The text rounds but the fill does not: 57.6 of 100 reads "58/100" and fills 0.576. The fill is
  // held between 0 and 1, so 150 of 100 gives 1 and -5 gives 0, while the text still shows the
  // number out of range. A maximum of zero or less gives an empty bar instead of a division.
  const struct {
    const char* what;
    Bar bar;
    float current, max;
    const char* text;
    float fill;
  } statCases[] = {
      {"health 57.6 of 100", Bar::Health, 57.6f, 100, "58/100", 0.576f},
      {"health without a maximum", Bar::Health, 10, 0, "10/0", 0},
      {"happiness above its maximum", Bar::Happiness, 150, 100, "150/100", 1},
      {"negative happiness", Bar::Happiness, -5, 100, "-5/100", 0},
      {"mana in thousands", Bar::Mana, 1234.5f, 5000, "1,235/5,000", 0.2469f},
      {"mana with a negative maximum", Bar::Mana, 3, -10, "3/-10", 0},
  };
  for (const auto& c : statCases) {
    SCOPED_TRACE(c.what);
    const char* name = c.bar == Bar::Health ? "Health" : c.bar == Bar::Happiness ? "Happiness" : "Mana";
    // The casts give the conditional one common type for three different stats, and keep it a
    // reference, so Present changes the hero's own stat and not a copy.
    core::FloatStat& stat = c.bar == Bar::Health      ? static_cast<core::FloatStat&>(*hero->GetHealthStat())
                            : c.bar == Bar::Happiness ? static_cast<core::FloatStat&>(*hero->GetHappinessStat())
                                                      : static_cast<core::FloatStat&>(*hero->GetManaStat());
    Present(stat, c.current, 0, c.max);
    EXPECT_EQ(TextAt(std::string("HeroShortInfo/Stats/") + name + "/Value"), c.text);
    EXPECT_NEAR(FillAt(std::string("HeroShortInfo/Stats/") + name + "/Fill"), c.fill, 1e-5f);
  }

  // Karma has two bars, and its sign picks the one that fills. Below zero it is divided by the
  // minimum, -30 / -100 = 0.3 evil; above zero by the maximum, 40 / 80 = 0.5 good. The other bar
  // stays at 0. A bound of zero on the side in use leaves both empty, and karma past its bound
  // stops at a full bar.
  const struct {
    const char* what;
    float karma, min, max;
    float good, evil;
  } karmaCases[] = {
      {"karma -30 of -100", -30, -100, 100, 0, 0.3f},
      {"karma 40 of 80", 40, -100, 80, 0.5f, 0},
      {"no karma", 0, -100, 100, 0, 0},
      {"negative karma without a minimum", -30, 0, 100, 0, 0},
      {"positive karma without a maximum", 40, -100, 0, 0, 0},
      {"karma beyond its minimum", -250, -100, 100, 0, 1},
      {"karma beyond its maximum", 250, -100, 100, 1, 0},
  };
  for (const auto& c : karmaCases) {
    SCOPED_TRACE(c.what);
    Present(*hero->GetKarmaStat(), c.karma, c.min, c.max);
    EXPECT_NEAR(FillAt("HeroShortInfo/Karma/Good"), c.good, 1e-6f);
    EXPECT_NEAR(FillAt("HeroShortInfo/Karma/Evil"), c.evil, 1e-6f);
  }
}

TEST_F(HeroInfoScreensTest, TheProfileOpensOnItsSkillsTabInPlaceOfTheShortBarAndFollowsTheHeroOnlyWhileShown) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  // The sink is put in place before the profile opens, so that the opening event is recorded; the
  // last line of the test takes it out again.
  platform::Analytics::Use(recording);
  Present(*hero->GetKarmaStat(), -30, -100, 100);
  // 45.5 is half of 91, so one value checks both the rounded text, 46, and the exact fill, 0.5.
  Present(*hero->GetAttractionStat(), 45.5f, 0, 91);
  hero->AddSkillLevel("Cooking", 3);

  Tap("HeroShortInfo/Profile");
  EXPECT_TRUE(Screens().IsShowing(UiElementType::HeroDetailedInfo));
  EXPECT_FALSE(Screens().IsShowing(UiElementType::HeroShortInfo));
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // last event begins with the prefix, whatever follows it.
  EXPECT_EQ(recording->EventIds().back().rfind("UiOpened:HeroProfile", 0), 0u) << recording->EventIds().back();
  EXPECT_EQ(TextAt("HeroDetailedInfo/Bar/NameAndAge"), hero->FullName());
  // The number is shown without its sign; that the karma is negative is told by the evil bar,
  // checked next.
  EXPECT_EQ(TextAt("HeroDetailedInfo/Facts/Karma/Value"), "30");
  EXPECT_NEAR(FillAt("HeroDetailedInfo/Bar/Karma/Evil"), 0.3f, 1e-6f);
  EXPECT_EQ(TextAt("HeroDetailedInfo/Facts/Attraction/Value"), "46");
  EXPECT_NEAR(FillAt("HeroDetailedInfo/Facts/Attraction/Bar/Fill"), 0.5f, 1e-6f);
  EXPECT_EQ(TextAt("HeroDetailedInfo/Facts/Age/Value"), std::to_string(hero->Age()));
  EXPECT_FALSE(ObjectAt("Summary/Body/EndTurn")->ActiveSelf()) << "the year is not ended from the profile";

  // The skills tab lists every skill of the hero with its level.
  const auto profile = Screen<HeroDetailedInfoScreen>(UiElementType::HeroDetailedInfo);
  EXPECT_TRUE(Shows("HeroDetailedInfo/Lists/Skills"));
  EXPECT_FALSE(Shows("HeroDetailedInfo/Lists/Buffs"));
  // Compared with the hero's own count and not a fixed one, as the hero may have skills besides
  // the one added above.
  ASSERT_EQ(profile->skillsGroup.Get()->Children().size(), hero->skillInfos().size());
  hero->AddSkillLevel("Alchemy", 2);
  ASSERT_EQ(profile->skillsGroup.Get()->Children().size(), hero->skillInfos().size()) << "a new skill shows at once";

  // The buffs tab: an endless curse in the curse colour, a buff with its years left, and one applied
  // while the tab is open. A life may begin with buffs of its own: they go first.
  for (const auto& own : std::vector<std::shared_ptr<Buff>>(Buffs()->Buffs())) own->Deactivate();
  ASSERT_TRUE(Buffs()->Buffs().empty());
  // Applied first, so the curse is buff 0 and card 0, and Inspiration becomes number 1; the checks
  // below rely on these positions.
  Buff::TryCreateAndActivateBuff("CurseOfMisfortune", hero->GetEntity(), hero->GetEntity());
  Tap("HeroDetailedInfo/Tabs/Buffs");
  EXPECT_FALSE(Shows("HeroDetailedInfo/Lists/Skills"));
  EXPECT_TRUE(Shows("HeroDetailedInfo/Lists/Buffs"));
  ASSERT_EQ(profile->buffsGroup.Get()->Children().size(), 1u);
  Buff::TryCreateAndActivateBuff("Inspiration", hero->GetEntity(), hero->GetEntity());
  const auto cards = profile->buffsGroup.Get()->Children();
  ASSERT_EQ(cards.size(), 2u);
  const auto cardText = [&](std::size_t card, const char* child) {
    return platform::SceneObjectPath::Find(cards[card]->GetSceneObject(), child)->GetComponent<platform::Text>()->GetText();
  };
  const core::RichTextHelper defaults;
  EXPECT_EQ(cardText(0, "Name"), defaults.CurseColor(Buffs()->Buffs()[0]->Name()));
  EXPECT_EQ(cardText(0, "TurnsLeft"), core::Glyphs::Infinity);
  EXPECT_EQ(cardText(1, "Name"), Buffs()->Buffs()[1]->Name());
  EXPECT_EQ(cardText(1, "TurnsLeft"), "4 " + App::Keys()->YearsShort());
  // A card's details button opens the buff's details on the stack.
  Settle();
  // Found within its card, since the cards have children of the same names.
  Tap(*platform::SceneObjectPath::Find(cards[0]->GetSceneObject(), "Details"));
  ASSERT_TRUE(Stack()->CurrentNotification().has_value());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::BuffDetails);
  EXPECT_EQ(Stack()->CurrentNotification()->target, NotificationTarget(Buffs()->Buffs()[0]));
  Stack()->RemoveNotification(Buffs()->Buffs()[0], NotificationType::BuffDetails);

  // Closed, it follows nothing; opened again, it is up to date and on the skills tab.
  Tap("HeroDetailedInfo/Bar/Close");
  EXPECT_TRUE(Screens().IsShowing(UiElementType::HeroShortInfo));
  EXPECT_FALSE(Screens().IsShowing(UiElementType::HeroDetailedInfo));
  EXPECT_TRUE(ObjectAt("Summary/Body/EndTurn")->ActiveSelf());
  EXPECT_TRUE(profile->skillsGroup.Get()->Children().empty());
  EXPECT_TRUE(profile->buffsGroup.Get()->Children().empty());
  Present(*hero->GetKarmaStat(), 70, -100, 100);
  // Still the 30 from before closing: the hidden profile has not followed the change to 70, while
  // the short bar, showing again, already fills 70 / 100.
  EXPECT_EQ(TextAt("HeroDetailedInfo/Facts/Karma/Value"), "30");
  EXPECT_NEAR(FillAt("HeroShortInfo/Karma/Good"), 0.7f, 1e-6f);
  // The buffs tab was the one open at closing, so landing on the skills shows that the choice is
  // reset and not remembered.
  Tap("HeroShortInfo/Profile");
  EXPECT_EQ(TextAt("HeroDetailedInfo/Facts/Karma/Value"), "70");
  EXPECT_TRUE(Shows("HeroDetailedInfo/Lists/Skills"));
  EXPECT_FALSE(Shows("HeroDetailedInfo/Lists/Buffs"));
  platform::Analytics::Use(nullptr);
}

}  // namespace
}  // namespace project::testing
