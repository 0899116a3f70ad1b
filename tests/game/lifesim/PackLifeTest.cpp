/*
 * Plays lives on the repository's data with fixed seeds and checks what the content does over the
 * years. One test gathers the romantic events and compares what a friend and a parent are offered,
 * one follows an aged mother to her death and the event about it, and one reads the statistics
 * table as text. The first two drive a LifeRun, which must begin before its hero or events are
 * used; the third gets finished lives from LifeStatistics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/RelationsController.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/LifeRun.h"
#include "tests/support/lifesim/LifeStatistics.h"

namespace project::lifesim {
namespace {

// The repository's pack played by the headless driver.
class PackLifeTest : public ::testing::Test {
 protected:
  // Plays whole years until the hero reaches the age (or dies).
  static void PlayTo(LifeRun& run, int age) {
    // The age is tested before each year, so a hero already old enough plays none. The loop also
    // ends when PlayYear returns false, which is why the caller checks the age it reached.
    while (run.Game().GetHero()->Age() < age && run.PlayYear()) {
    }
  }

  HeadlessWorld& world = RepositoryWorld();
};

// Whether an event, or an event one of its outcomes leads to, raises the target's romance or records
// the hero's night with it.
bool IsRomantic(const GameEvent& event, const GameEventsManager& events) {
  // Collects the event itself and the follow-ups of its outcomes, one step deep: the follow-ups'
  // own outcomes are not searched. Ids that lead to no event are skipped.
  std::vector<const GameEventSettings*> reached = {&event.Settings()};
  for (const Outcome& outcome : event.Settings().outcomes)
    for (const std::string& id : outcome.FollowUpIds())
      if (const auto next = events.GetElementById(id)) reached.push_back(&next->Settings());
  for (const GameEventSettings* settings : reached)
    for (const auto& effect : settings->gameEffects) {
      // An entry in the effect list can be empty and must be passed over before its kind is read.
      if (!effect) continue;
      if (effect->Kind() == "SexWithGameEffect") return true;
      // Effects of other kinds give null here. The size of the change is not looked at: any effect
      // on the target's romance stat counts.
      const auto stat = std::dynamic_pointer_cast<const StatGameEffect>(effect.Get());
      if (stat && stat->statAlias == core::TypeAlias::RomanceStat && stat->targetAlias == core::TypeAlias::Target) return true;
    }
  return false;
}

TEST_F(PackLifeTest, RomanceIsOfferedToAdultsOutsideTheFamilyAndNeverToAParent) {
  LifeRun run(world, LifeSettings{.seed = 4, .checkInvariants = false});
  run.Begin();
  PlayTo(run, 25);
  const auto hero = run.Game().GetHero();
  const auto events = run.Game().Events();
  // PlayTo may stop early if the hero dies, so the age is confirmed before anything is concluded
  // from it.
  ASSERT_EQ(hero->Age(), 25);
  std::set<std::string> romantic;
  for (const auto& event : events->InteractionGameEvents())
    if (IsRomantic(*event, *events)) romantic.insert(event->Id());
  // With too few romantic events the parent check below would pass without testing much.
  ASSERT_GE(romantic.size(), 4u) << "the pack's dates, kisses, flirts and nights";

  // A friend of the hero's age is an adult outside the family.
  const auto friends = hero->Relations()->GetAliveNpcs("Friend");
  // Mothers and fathers are joined in one list, since the same ban holds for both.
  std::vector<std::shared_ptr<Npc>> parents = hero->Relations()->GetAliveNpcs("Mother");
  for (const auto& father : hero->Relations()->GetAliveNpcs("Father")) parents.push_back(father);
  ASSERT_FALSE(friends.empty());
  ASSERT_FALSE(parents.empty());
  std::set<std::string> offeredToAFriend;
  for (const auto& friendNpc : friends)
    for (const auto& event : events->GetAcceptableEvents(friendNpc->GetEntity(), false))
      if (romantic.count(event->Id())) offeredToAFriend.insert(event->Id());
  EXPECT_FALSE(offeredToAFriend.empty()) << "romance is offered to some adult friend";
  // For friends one romantic offer among them is enough, but for parents each single offer is
  // checked and none may be romantic.
  for (const auto& parent : parents)
    for (const auto& event : events->GetAcceptableEvents(parent->GetEntity(), true))
      EXPECT_FALSE(romantic.count(event->Id())) << event->Id() << " is offered to " << parent->FullName();
}

// Everyone grows old: a mother of 90 loses health year by year, dies within a few years and is
// buried with a death event about her.
TEST_F(PackLifeTest, CharactersAgeToDeathAndTheirDeathIsMarked) {
  LifeRun run(world, LifeSettings{.seed = 9, .checkInvariants = false});
  run.Begin();
  const auto hero = run.Game().GetHero();
  const auto mothers = hero->Relations()->GetAliveNpcs("Mother");
  ASSERT_EQ(mothers.size(), 1u);
  const auto mother = mothers.front();
  // Setting the age directly spares the run decades of play; the health is read afterwards as the
  // baseline for the next year.
  mother->SetAge(90);
  const float healthAt90 = mother->GetHealthStat()->Current();
  ASSERT_TRUE(run.PlayYear());
  EXPECT_LT(mother->GetHealthStat()->Current(), healthAt90) << "old age costs health every year";
  // The status is tested before PlayYear, so no further year is played once she is dead. The limit
  // of 20 keeps the loop finite if she never dies.
  for (int year = 0; year < 20 && mother->Status() != CharacterStatus::Dead && run.PlayYear(); ++year) {
  }
  ASSERT_EQ(mother->Status(), CharacterStatus::Dead) << "still alive at " << mother->Age();
  // Tighter than the loop: from 90, one year and then 20 more could bring her to 111.
  EXPECT_LE(mother->Age(), 105);
  // One more year gives the death event time to be played and to appear among the finished
  // instances.
  run.PlayYear();
  const auto events = run.Game().Events();
  bool marked = false;
  // The event must be about the mother and carry the death tag; an instance without a game event
  // is skipped before its settings are read.
  for (const auto& instance : events->FinishedInstances())
    if (instance->Target() == mother->GetEntity() && instance->GetGameEvent() &&
        TriggerTypesExtensions::IsOfType(instance->GetGameEvent()->Settings().tags, Tags::Death))
      marked = true;
  EXPECT_TRUE(marked) << "no death event about the mother";
}

TEST_F(PackLifeTest, TheStatisticsProgramTellsEveryFigureInAColumnPerStrategy) {
  LifeStatistics statistics;
  // Two strategies with two seeds each make four lives, two per column.
  for (const PlayerStrategy strategy : {PlayerStrategy::Random, PlayerStrategy::Careful})
    for (std::uint64_t seed : {1u, 2u}) statistics.Add(LifeStatistics::PlayLife(world, strategy, seed));
  const std::string table = statistics.Table();
  std::vector<std::string> lines;
  // Splits the table at each newline and drops any text after the last one: "a\nb\n" gives the
  // lines "a" and "b".
  for (std::size_t start = 0, end; (end = table.find('\n', start)) != std::string::npos; start = end + 1) lines.push_back(table.substr(start, end - start));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("random"), std::string::npos);
  EXPECT_NE(lines.front().find("careful"), std::string::npos);
  EXPECT_EQ(lines.front().find("reckless"), std::string::npos) << "only the strategies played have a column";
  // Each line, the heading included, has one bar for each of the two strategies played.
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 2) << line;
  // Returns the first line that starts with the label, or an empty string when there is none,
  // which the checks below treat as a missing row.
  const auto rowOf = [&](const std::string& label) {
    for (const std::string& line : lines)
      if (line.rfind(label, 0) == 0) return line;
    return std::string();
  };
  for (const std::string label : {"lives ", "age at death, median", "both parents alive at 10", "a parent alive at 18", "funerals per life",
                                  "light at death", "darkness won", "plot share of the year's pick, ages 10-14", "employed, ages 20-24",
                                  "money, mean at ages 30-34", "health, mean at ages 0-4", "event Age.Birth, per life", "events never seen"})
    EXPECT_FALSE(rowOf(label).empty()) << label;
  // Two seeds were played per strategy, so the row of lives must show a 2.
  EXPECT_NE(rowOf("lives ").find(" 2 "), std::string::npos) << rowOf("lives ");
  EXPECT_NE(rowOf("event Age.Birth, per life").find("1.00"), std::string::npos) << "every hero is born once";
  // This life is not added to the statistics; it only supplies the number of events to compare
  // with the rows.
  const auto events = LifeStatistics::PlayLife(world, PlayerStrategy::First, 3).occurrences.size();
  std::size_t eventRows = 0;
  // The space in the prefix matters: it keeps the row "events never seen" out of the count.
  for (const std::string& line : lines) eventRows += line.rfind("event ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(eventRows, events) << "a row for each event of the catalog";
}

}  // namespace
}  // namespace project::lifesim
