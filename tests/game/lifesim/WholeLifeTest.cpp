#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/RelationsController.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/ExpectedErrors.h"
#include "tests/support/lifesim/LifeRun.h"

namespace project::lifesim {
namespace {

// Lives played headless from a new game to the hero's death by seeded players, every rule checked
// after every step and year, and the game saved and loaded along the way.
class WholeLifeTest : public ::testing::Test {
 protected:
  static void ExpectNoFindings(const LifeReport& report, const std::string& life) {
    for (const std::string& finding : report.findings) ADD_FAILURE() << life << ": " << finding;
  }
  // Only the errors ExpectedErrors gives a reason for.
  static void ExpectOnlyExpectedErrors(const LifeReport& report, const std::string& life) {
    for (const std::string& error : ExpectedErrors::Unexplained(report.errors)) ADD_FAILURE() << life << " logged: " << error;
  }

  HeadlessWorld& world = RepositoryWorld();
};

// Plays years whole: the player's part, the end of the year and every event until the next year.
void PlayYears(LifeRun& run, int years) {
  for (int year = 0; year < years && run.PlayYear(); ++year) {
  }
}

// Six seeded lives a case, so ctest plays the groups side by side.
class SeededLivesTest : public WholeLifeTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(SeededLivesTest, RunToDeathKeepingEveryRuleAndEverySaveRoundTrip) {
  int roundTrips = 0;
  for (std::uint64_t seed = GetParam() * 6 + 1; seed <= GetParam() * 6 + 6; ++seed) {
    LifeRun run(world, LifeSettings{.seed = seed, .gender = seed % 2 ? Gender::Female : Gender::Male, .name = "Kim", .roundTripEvery = 9});
    const LifeReport report = run.PlayToDeath();
    const std::string life = "the life of seed " + std::to_string(seed);
    EXPECT_TRUE(report.died) << life;
    EXPECT_GE(report.ageAtDeath, 1) << life;
    ExpectNoFindings(report, life);
    ExpectOnlyExpectedErrors(report, life);
    roundTrips += report.roundTrips;
  }
  EXPECT_GE(roundTrips, 6) << "every life that reaches its ninth year is saved and loaded";
}

INSTANTIATE_TEST_SUITE_P(TwentyFourLives, SeededLivesTest, ::testing::Values(0u, 1u, 2u, 3u));

TEST_F(WholeLifeTest, TheHerosRelativesLiveTheYearsWithTheHero) {
  LifeRun run(world, LifeSettings{.seed = 2});
  run.Begin();
  std::vector<std::pair<std::shared_ptr<Npc>, int>> relatives;
  for (const auto& npc : run.Game().GetHero()->Relations()->GetAliveNpcs()) relatives.emplace_back(npc, npc->Age());
  ASSERT_EQ(relatives.size(), 3u);
  PlayYears(run, 5);
  for (const auto& [npc, age] : relatives)
    if (npc->Status() != CharacterStatus::Dead) {
      EXPECT_EQ(npc->Age(), age + 5) << npc->FullName();
    }
}

TEST_F(WholeLifeTest, PlayingOnFromALoadedSaveIsPlayingOnFromTheSavedGame) {
  for (const std::uint64_t seed : {3u, 11u}) {
    LifeRun run(world, LifeSettings{.seed = seed});
    run.Begin();
    PlayYears(run, 12);
    const LifeRun::Snapshot saved = run.Take();
    PlayYears(run, 8);
    const LifeGame::Bytes played = run.Game().SaveBytes();

    run.Restore(saved);
    PlayYears(run, 8);
    EXPECT_EQ(run.Game().SaveBytes(1), played) << "seed " << seed;
    ExpectNoFindings(run.Report(), "seed " + std::to_string(seed));
  }
}

TEST_F(WholeLifeTest, PlayingOnFromASaveTakenWhileTheYearWaitsForItsEventsIsPlayingOn) {
  LifeRun run(world, LifeSettings{.seed = 5});
  run.Begin();
  PlayYears(run, 10);
  // No yearly duty of the pack queues an event at the year's end yet: the year is ended with an
  // interaction the player opened still on screen, which waits the same way.
  run.PlayersPart();
  const auto hero = run.Game().GetHero();
  const auto events = run.Game().Events();
  ASSERT_FALSE(hero->Relations()->GetAliveNpcs().empty());
  const auto npc = hero->Relations()->GetAliveNpcs().front()->GetEntity();
  std::shared_ptr<GameEvent> interaction;
  for (const auto& event : events->GetAcceptableEvents(npc, true))
    if (!interaction && event->IsAcceptable(npc.get(), false)) interaction = event;
  ASSERT_NE(interaction, nullptr);
  interaction->CreateAndEnqueueInstance(npc, nullptr, false);
  run.EndYear();
  ASSERT_TRUE(run.IsAwaitingEvents()) << "no year of this life ended with an event on screen";
  const int waitingTurn = run.Turn();
  const LifeRun::Snapshot saved = run.Take();
  run.FinishYear();
  PlayYears(run, 5);
  const LifeGame::Bytes played = run.Game().SaveBytes();

  run.Restore(saved);
  EXPECT_TRUE(run.IsAwaitingEvents()) << "a year saved waiting waits again";
  EXPECT_EQ(run.Turn(), waitingTurn);
  run.FinishYear();
  EXPECT_EQ(run.Turn(), waitingTurn + 1) << "answering the pending events ends the year";
  PlayYears(run, 5);
  EXPECT_EQ(run.Game().SaveBytes(1), played);
  ExpectNoFindings(run.Report(), "seed 5");
}

}  // namespace
}  // namespace project::lifesim
