/*
 * Follows a job from the hiring to its end: the roll, the requirements, the hero's reserve, a full
 * vacancy and a death. TryGetJob starts a job and returns null when the applicant is refused. A
 * running job is listed by its worker, by its vacancy and among entity references, and the tests
 * check that these agree after each start and end. An ended job leaves the current lists but stays
 * in the lists of all jobs. Scripted draws must be queued in the order they are consumed;
 * characters use a hiring roll, while none is queued for the hero.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

class JobsHiringTest : public JobsWorld {};

TEST_F(JobsHiringTest, ACharacterIsTakenOnlyWhenItsHiringRollAllowsForcedOrNot) {
  const auto manager = StartGame();
  const auto dishwasher = Find(*manager, "Dishwasher");
  const auto worker = Made<Npc>("Worker");
  std::vector<core::EntityPtr> changes;
  // The callback writes to a local vector, so the subscription is kept in order to be disposed at
  // the end; the worker is declared earlier than the vector and outlives it.
  const auto subscription = worker->CurrentJobChanged().Subscribe([&](const core::EntityPtr& job) { changes.push_back(job); });
  // One roll for each of the three attempts below. 0.51 and 0.6 are refused and 0.5 is accepted,
  // so the limit of 0.5 is inclusive. The second attempt is forced and still refused: force does
  // not skip the roll.
  Draws().Float(0.51f).Float(0.6f).Float(0.5f);
  EXPECT_EQ(dishwasher->TryGetJob(*worker, false), nullptr);
  EXPECT_EQ(dishwasher->TryGetJob(*worker, true), nullptr);
  EXPECT_EQ(worker->CurrentJob(), nullptr);

  const auto job = dishwasher->TryGetJob(*worker, false);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(worker->CurrentJob(), job->GetEntity());
  EXPECT_EQ(job->Worker(), worker);
  EXPECT_EQ(job->GetVacancy(), dishwasher);
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*job->GetEntity(), core::TypeAlias::Target), worker->GetEntity());
  EXPECT_EQ(job->Status(), JobStatus::Active);
  // Reserving action points and money concerns the hero's jobs, not those of other characters.
  EXPECT_FALSE(job->HasReservedExpanses());
  EXPECT_EQ(dishwasher->CurrentJobs(), std::vector<std::shared_ptr<Job>>{job});
  EXPECT_EQ(dishwasher->AllJobs(), std::vector<std::shared_ptr<Job>>{job});

  // Ending the job leaves the character jobless; the job stays among all it took.
  job->OnFire();
  // Exactly two notices, the job and then null: the two refused attempts raised none.
  EXPECT_EQ(changes, (std::vector<core::EntityPtr>{job->GetEntity(), nullptr}));
  EXPECT_EQ(worker->AllJobs(), std::vector<core::EntityPtr>{job->GetEntity()});
  EXPECT_TRUE(dishwasher->CurrentJobs().empty());
  EXPECT_EQ(dishwasher->AllJobs(), std::vector<std::shared_ptr<Job>>{job});
  subscription->Dispose();
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(JobsHiringTest, AnUnforcedApplicantShortOfTheRequirementsIsLoggedAndStillTaken) {
  const auto manager = StartGame();
  const auto cook = Find(*manager, "Cook");
  const auto worker = Made<Npc>("Worker");
  Draws().Float(0);
  const auto job = cook->TryGetJob(*worker, false);
  ASSERT_NE(job, nullptr);
  // TryGetJob reports the missing requirements but does not stop on them. A caller that wants them
  // respected has to ask CanGetJob first.
  EXPECT_TRUE(Logged(fmt::format("Attempt to get the job on vacancy {} while character {} doesn't meet the requirements.",
                                 cook->ToString(), worker->ToString())));
  // A forced hiring asks nothing.
  log.Clear();
  // The log is cleared because it still holds the cook's message, which would fail the empty check
  // after the forced hiring.
  const auto hero = Made<Hero>("Hero");
  ASSERT_NE(Find(*manager, "Chef")->TryGetJob(*hero, true), nullptr);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(JobsHiringTest, TheHerosJobReservesTheYearAndLeavesTheOffer) {
  const auto manager = StartGame();
  // The turn has to be set before the hiring, since the job records it as its start and the last
  // check expects 7.
  turns->GetEntity()->Get<TurnComponent>()->currentTurn = 7;
  Draws().Int(3).Int(1);
  manager->OnTurnStart();
  // A copy of the offer taken before the hiring; its size is what the shortened list is compared
  // with. With draws of 3 and 1 it holds one simple vacancy, at the front, and two complex ones.
  const auto offered = manager->HeroVacancies().ToVector();
  const auto hero = Made<Hero>("Hero");
  const auto taken = offered.front();
  const auto job = taken->TryGetJob(*hero, false);
  ASSERT_NE(job, nullptr);
  EXPECT_FALSE(manager->HeroVacancies().Contains(taken));
  // The vacancy must leave the references on the manager's entity as well as the list, or the two
  // would disagree about what is on offer.
  EXPECT_FALSE(core::EntityReferenceUtility::GetMultiRefs(*manager->GetEntity(), core::TypeAlias::Vacancy)->Contains(taken->GetEntity()->Id()));
  EXPECT_EQ(manager->HeroVacancies().Count(), offered.size() - 1);
  ASSERT_TRUE(job->HasReservedExpanses());
  EXPECT_EQ(job->Reserve()->ReservedAP(), taken->APCost());
  EXPECT_EQ(job->Reserve()->ReservedMoney(), taken->MoneyCost());
  // The hero starts with 10 action points, and the job's cost is set aside at the hiring rather
  // than at the end of the turn.
  EXPECT_EQ(hero->ActionPoints()->Current(), 10 - taken->APCost());
  EXPECT_EQ(job->StartedTurn(), 7);
}

TEST_F(JobsHiringTest, AJobTheHeroCannotPayForIsTakenWithoutAReserve) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  // Spends all the hero has, so the money cost of the job cannot be met.
  hero->Money()->SpendMoney(100);
  const auto job = Find(*manager, "Manager")->TryGetJob(*hero, true);
  // The reserve exists but holds zeros. It is all or nothing: lacking the money, the job takes no
  // action points either, and the hero keeps all 10.
  ASSERT_TRUE(job->HasReservedExpanses());
  EXPECT_EQ(job->Reserve()->ReservedMoney(), 0);
  EXPECT_EQ(job->Reserve()->ReservedAP(), 0);
  EXPECT_EQ(hero->ActionPoints()->Current(), 10);
}

// The clerk's office has two places: the hero still gets in and a holder drawn at random is let go
// without an event; a character's own search passes the full office by.
TEST_F(JobsHiringTest, AFullVacancyTakesTheHeroAndSilentlyEndsARandomHoldersJob) {
  const auto manager = StartGame();
  const auto clerk = Find(*manager, "Clerk");
  const auto first = Made<Npc>("Worker");
  const auto second = Made<Npc>("Worker");
  Draws().Float(0).Float(0);
  const auto firstJob = clerk->TryGetJob(*first, false);
  const auto secondJob = clerk->TryGetJob(*second, false);
  // The rest of the test depends on both places being taken, so it stops here if they are not.
  ASSERT_EQ(clerk->CurrentJobs().size(), 2u);

  const auto third = Made<Npc>("Worker");
  // Only the dishwasher is open to a character without tenure once the office is full.
  Draws().Int(0).Float(0);
  // The queued int picks one of the vacancies open to the character, and the float is then its
  // hiring roll.
  manager->TryFindNewJob(*third);
  ASSERT_NE(CurrentJob(*third), nullptr);
  EXPECT_EQ(CurrentJob(*third)->GetVacancy()->Id(), "Dishwasher");
  // Bounds 0 and 1 with an exclusive upper end mean a choice from a single candidate, which proves
  // that the full office was left out before the draw.
  EXPECT_EQ(scripted->intCalls.back(), (testsupport::ScriptedRandomRange::IntCall{0, 1}));

  const auto hero = Made<Hero>("Hero");
  // Index 1 in the current jobs, the first and then the second, chooses the second worker to be
  // let go.
  Draws().Int(1);
  const auto heroJob = clerk->TryGetJob(*hero, false);
  EXPECT_EQ(secondJob->Status(), JobStatus::Fired);
  EXPECT_EQ(firstJob->Status(), JobStatus::Active);
  EXPECT_EQ(second->CurrentJob(), nullptr);
  // The hero's job is added at the end and the first worker's keeps its position, so the vacancy
  // is back at its two places.
  EXPECT_EQ(clerk->CurrentJobs(), (std::vector<std::shared_ptr<Job>>{firstJob, heroJob}));
  EXPECT_FALSE(core::EntityReferenceUtility::GetMultiRefs(*clerk->GetEntity(), core::TypeAlias::CurrentJob)->Contains(secondJob->GetEntity()->Id()));
  // All three jobs count here, the one just ended included.
  EXPECT_EQ(clerk->AllJobs().size(), 3u);
  EXPECT_TRUE(queue->queued.empty());
}

TEST_F(JobsHiringTest, AJobListedTwiceOrEndedIsRefused) {
  const auto manager = StartGame();
  const auto dishwasher = Find(*manager, "Dishwasher");
  const auto hero = Made<Hero>("Hero");
  const auto job = dishwasher->TryGetJob(*hero, false);
  // TryGetJob has already listed the job, so adding it again is the duplicate: it is refused and
  // logged.
  EXPECT_FALSE(dishwasher->AddToCurrentJobs(job));
  EXPECT_TRUE(Logged("Something went wrong."));
  job->OnRetire();
  EXPECT_TRUE(dishwasher->CurrentJobs().empty());
  // By now the job is no longer listed, so this refusal comes from its having ended and not from
  // the duplicate check.
  EXPECT_FALSE(dishwasher->AddToCurrentJobs(job));
  EXPECT_TRUE(dishwasher->CurrentJobs().empty());
}

// The dead hold no places: a character's death ends its job at once, without the events the hero's
// leaving goes through, and a limited vacancy has the place free again.
TEST_F(JobsHiringTest, ADeathEndsTheJobAndFreesThePlace) {
  const auto manager = StartGame();
  const auto clerk = Find(*manager, "Clerk");
  const auto worker = Made<Npc>("Worker");
  const auto hero = Made<Hero>("Hero");
  // One roll for two hirings: it is the worker's, and the hero is taken without one.
  Draws().Float(0);
  const auto workerJob = clerk->TryGetJob(*worker, false);
  const auto heroJob = clerk->TryGetJob(*hero, false);
  ASSERT_EQ(clerk->CurrentJobs().size(), 2u);
  ASSERT_EQ(hero->ActionPoints()->Current(), 10 - clerk->APCost());

  // The first element spells out the pair type so that the list's element type can be deduced; the
  // second is converted to it, which lets the worker and the hero share the loop as characters.
  for (const auto& [character, job] : {std::pair<std::shared_ptr<Character>, std::shared_ptr<Job>>{worker, workerJob}, {hero, heroJob}}) {
    character->Kill();
    EXPECT_EQ(character->Status(), CharacterStatus::Dead);
    // Death ends a job as retired, not as fired, the status given to a holder who makes room for
    // the hero.
    EXPECT_EQ(job->Status(), JobStatus::Retired);
    EXPECT_EQ(character->CurrentJob(), nullptr);
    EXPECT_EQ(character->AllJobs(), std::vector<core::EntityPtr>{job->GetEntity()});
  }
  EXPECT_TRUE(clerk->CurrentJobs().empty());
  // The reference on the vacancy's entity has to go too, or the dead worker would still appear to
  // hold the place there.
  EXPECT_FALSE(core::EntityReferenceUtility::GetMultiRefs(*clerk->GetEntity(), core::TypeAlias::CurrentJob)->Contains(workerJob->GetEntity()->Id()));
  EXPECT_TRUE(queue->launches.empty()) << "no retirement event for a death";
  EXPECT_EQ(heroJob->Reserve()->ReservedAP(), 0) << "the year's reserve goes back";
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace project::testing
