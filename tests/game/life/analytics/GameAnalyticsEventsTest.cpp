/*
 * Checks the identifiers and values that the game's analytics events send, with a recording sink
 * in place of the real one and a hero whose readings the test edits. An event asks the hero source
 * for its readings and passes the resulting design events to the sink, where the test reads them
 * back. Sink and source are static, so the fixture installs them for each test and withdraws them
 * afterwards.
 */
#include <gtest/gtest.h>

#include "game/life/analytics/HeroAnalytics.h"
#include "game/life/analytics/HeroStatusEvent.h"
#include "game/life/analytics/ItemBuyEvent.h"
#include "game/life/analytics/JobInterviewEvent.h"
#include "game/life/analytics/JobLeaveEvent.h"
#include "game/life/analytics/MagicWorldDiscoveredEvent.h"
#include "game/life/analytics/RelationEvent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace project {
namespace {

using platform::DesignEvent;

HeroAnalyticsReadings AgedHero(std::string ageGroup) {
  HeroAnalyticsReadings readings;
  readings.ageGroup = std::move(ageGroup);
  return readings;
}

class GameAnalyticsEventsTest : public ::testing::Test {
 protected:
  // The members have their initial values before this body runs, so the sink exists when it is
  // installed. The lambda returns a copy of hero at each call, so later edits or a reset take
  // effect for the next event.
  GameAnalyticsEventsTest() {
    platform::Analytics::Use(recording);
    HeroAnalytics::SetSource([this]() -> std::optional<HeroAnalyticsReadings> { return hero; });
  }
  ~GameAnalyticsEventsTest() override {
    platform::Analytics::Use(nullptr);
    HeroAnalytics::SetSource(nullptr);
  }
  // Clears the sink first, so the result holds the identifiers of this one event; a single event
  // may send several.
  std::vector<std::string> Sent(core::AnalyticsEventHandlerBase&& event) {
    recording->Clear();
    event.AutoLog();
    return recording->EventIds();
  }

  std::shared_ptr<platform::RecordingAnalyticsSink> recording = std::make_shared<platform::RecordingAnalyticsSink>();
  std::optional<HeroAnalyticsReadings> hero = AgedHero("Age: 12-17");
};

using Ids = std::vector<std::string>;

TEST_F(GameAnalyticsEventsTest, IdentifiersOfTheGamesEvents) {
  EXPECT_EQ(Sent(ItemBuyEvent("Sword")), Ids{"ItemBuy:Sword:Age: 12-17"});
  // An empty name is replaced by a placeholder, so the identifier keeps its number of parts.
  EXPECT_EQ(Sent(ItemBuyEvent("")), Ids{"ItemBuy:MissingEventName:Age: 12-17"});
  EXPECT_EQ(Sent(JobInterviewEvent("Cook", true)), Ids{"JobInterview:Cook:Success:Age: 12-17"});
  EXPECT_EQ(Sent(JobInterviewEvent("Cook", false)), Ids{"JobInterview:Cook:Fail:Age: 12-17"});
  EXPECT_EQ(Sent(JobLeaveEvent("Cook", "Fire")), Ids{"JobLeave:Cook:Fire:Age: 12-17"});
  EXPECT_EQ(Sent(MagicWorldDiscoveredEvent()), Ids{"MagicWorldDiscovered:Age: 12-17"});
  // A relation is sent twice, once with the previous relation and once with "Any" in its place; an
  // empty previous relation is written as "None".
  EXPECT_EQ(Sent(RelationEvent("Friend", "")), (Ids{"Relation:Friend:None:Age: 12-17", "Relation:Friend:Any:Age: 12-17"}));
  EXPECT_EQ(Sent(RelationEvent("Spouse", "Friend")), (Ids{"Relation:Spouse:Friend:Age: 12-17", "Relation:Spouse:Any:Age: 12-17"}));
  // The sink holds the two events of the last Sent call, since each call clears it; neither
  // carries a value.
  for (const DesignEvent& sent : recording->Events()) EXPECT_FALSE(sent.value.has_value());

  // Without a hero the age group is empty and the identifier ends before it.
  hero.reset();
  EXPECT_EQ(Sent(JobLeaveEvent("Cook", "Retire")), Ids{"JobLeave:Cook:Retire"});
  EXPECT_EQ(Sent(MagicWorldDiscoveredEvent()), Ids{"MagicWorldDiscovered"});
}

TEST_F(GameAnalyticsEventsTest, TheHerosStatusAtTheStartOfAYear) {
  hero = AgedHero("Age: 26-35");
  hero->health = 80.5f;
  hero->happiness = 60;
  hero->mana = 5;
  hero->karma = -2;
  hero->money = 1200;
  hero->yearlyIncome = 0;
  // Variants become part of the identifier and are sent without a value, as in "Diet 2"; 0 and -1
  // are written like any other number.
  hero->dietVariant = 2;
  hero->clothesVariant = 0;
  hero->housewaresVariant = 1;
  hero->sportVariant = -1;
  hero->skills = {{"Cooking", 3}};
  recording->Clear();
  HeroStatusEvent(HeroStatusEventContext::NewYearStart).AutoLog();
  // Six readings with a value, four variants, one skill with its level and one event with three
  // fields make twelve. The comparison covers their order too.
  const std::vector<DesignEvent> expected = {
      {"NewYearStart:CurrentHealth:Age: 26-35", 80.5f, {}, ""},
      {"NewYearStart:CurrentHappiness:Age: 26-35", 60.0f, {}, ""},
      {"NewYearStart:CurrentMana:Age: 26-35", 5.0f, {}, ""},
      {"NewYearStart:Money:Age: 26-35", 1200.0f, {}, ""},
      {"NewYearStart:YearlyIncome:Age: 26-35", 0.0f, {}, ""},
      {"NewYearStart:Karma:Age: 26-35", -2.0f, {}, ""},
      {"NewYearStart:Diet:Diet 2:Age: 26-35", std::nullopt, {}, ""},
      {"NewYearStart:Clothes:Clothes 0:Age: 26-35", std::nullopt, {}, ""},
      {"NewYearStart:Housewares:Housewares 1:Age: 26-35", std::nullopt, {}, ""},
      {"NewYearStart:Sport:Sport -1:Age: 26-35", std::nullopt, {}, ""},
      {"NewYearStart:Skill:Cooking:Age: 26-35", 3.0f, {}, ""},
      {"Multi-field Experiment", std::nullopt, {{"CurrentHealth", 80.5f}, {"CurrentHappiness", 60.0f}, {"CurrentMana", 5.0f}}, ""},
  };
  EXPECT_EQ(recording->Events(), expected);

  hero->skills.clear();
  // Without the one skill event, eleven of the twelve remain.
  EXPECT_EQ(Sent(HeroStatusEvent(HeroStatusEventContext::Death)).size(), 11u);
  EXPECT_EQ(recording->EventIds().front(), "Death:CurrentHealth:Age: 26-35");
  // A context outside the known values gets a fallback name.
  EXPECT_EQ(HeroStatusEvent(static_cast<HeroStatusEventContext>(7)).level1Name(), "UnknownHeroStatusContext");

  hero.reset();
  // Without a hero the status sends nothing at all, while the events above just leave out the age
  // group.
  EXPECT_TRUE(Sent(HeroStatusEvent(HeroStatusEventContext::NewYearStart)).empty());
}

}  // namespace
}  // namespace project
