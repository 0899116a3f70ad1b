/*
 * Follows one hero from before creation to the closed game and compares the analytics ids recorded
 * at each stage. A recording sink and an in-memory preferences store replace the global ones for
 * the length of the test. The steps build on each other: the first age group is kept for later
 * comparisons, and the recording is cleared before the year's end and before the death so that
 * each count covers one stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/session/NewGameStartEvent.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "game/life/analytics/HeroStatusEvent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::lifesim {
namespace {

// The reports of a running game read its hero through the game's own wiring: nothing installed by
// the test but the sink.
class HeroAnalyticsWiringTest : public ::testing::Test {
 protected:
  // The sink must be in place before a game starts, since the test also checks that nothing is
  // recorded during the start.
  void SetUp() override {
    platform::Preferences::Use(std::make_shared<platform::MemoryPreferencesStore>());
    platform::Analytics::Use(recording);
  }
  void TearDown() override {
    platform::Analytics::Use(nullptr);
    platform::Preferences::Use(nullptr);
  }

  // Searching backwards from position 0 can match only at the very start, which makes rfind a
  // prefix test.
  std::vector<std::string> IdsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& id : recording->EventIds())
      if (id.rfind(prefix, 0) == 0) found.push_back(id);
    return found;
  }

  HeadlessWorld& world = RepositoryWorld();
  std::shared_ptr<platform::RecordingAnalyticsSink> recording = std::make_shared<platform::RecordingAnalyticsSink>();
};

TEST_F(HeroAnalyticsWiringTest, EachYearAndTheDeathAreReportedWithTheHerosAgeGroup) {
  LifeGame game(world);
  game.StartNew();
  HeroStatusEvent(HeroStatusEventContext::NewYearStart).AutoLog();
  EXPECT_TRUE(recording->EventIds().empty()) << "nothing about a hero before it exists";

  const auto hero = game.CreateHero(Gender::Female, "Ann");
  const std::string firstYear = hero->AgeGroup();
  // An empty age group would let the suffix comparisons below pass without proving anything.
  ASSERT_FALSE(firstYear.empty());
  EXPECT_EQ(IdsStartingWith("NewYearStart:CurrentHealth:"), std::vector<std::string>{"NewYearStart:CurrentHealth:" + firstYear})
      << "the first year starts with the hero's status";
  EXPECT_EQ(IdsStartingWith("NewYearStart:Diet:").size(), 1u);

  // Every report the game sends about the hero ends with its age group.
  core::UiOpenedEvent("Social").AutoLog();
  core::NewGameStartEvent().AutoLog();
  // This id ends with the gender and a count instead of the age group, so it is compared whole.
  EXPECT_EQ(recording->EventIds().back(), "NewGameStart:Female:Count:1");
  EXPECT_EQ(IdsStartingWith("UiOpened:"), std::vector<std::string>{"UiOpened:Social:" + firstYear});
  // Cuts as many characters off the end as the age group has and compares just that tail.
  for (const std::string& id : IdsStartingWith("Relation:")) EXPECT_EQ(id.substr(id.size() - firstYear.size()), firstYear) << id;

  recording->Clear();
  // Finishing the turn starts the next year, which must bring exactly one new health report into
  // the emptied recording.
  game.Turns()->FinishEndTurn();
  EXPECT_EQ(IdsStartingWith("NewYearStart:CurrentHealth:").size(), 1u) << "one report per year";

  recording->Clear();
  hero->Kill();
  // The age group is read again because a turn has ended since firstYear was taken.
  EXPECT_EQ(IdsStartingWith("Death:CurrentHealth:"), std::vector<std::string>{"Death:CurrentHealth:" + hero->AgeGroup()});
  EXPECT_EQ(recording->EventIds().back(), "Multi-field Experiment");
  const std::size_t afterDeath = recording->EventIds().size();
  // The hero is already dead from Kill, so a further Die must leave the number of reports
  // unchanged.
  hero->Die();
  EXPECT_EQ(recording->EventIds().size(), afterDeath) << "a hero dies once in the reports";

  game.Close();
  // The same event that carried the age group earlier now has no suffix at all.
  core::UiOpenedEvent("Social").AutoLog();
  EXPECT_EQ(recording->EventIds().back(), "UiOpened:Social") << "no hero once the game is closed";
}

}  // namespace
}  // namespace project::lifesim
