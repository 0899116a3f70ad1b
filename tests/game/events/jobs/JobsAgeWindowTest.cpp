#include <gtest/gtest.h>

#include "game/life/creatures/TenureComponent.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

// Work belongs to the job window's ages (16 to 65 here), the hero's as every character's.
class JobsAgeWindowTest : public JobsWorld {};

TEST_F(JobsAgeWindowTest, OutsideTheJobAgeTheHeroIsOfferedNothingCannotApplyAndIsNotTakenEvenByForce) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  const auto dishwasher = Find(*manager, "Dishwasher");
  for (const int age : {7, 15, 66}) {
    hero->SetAge(age);
    manager->OnTurnStart();
    EXPECT_EQ(manager->HeroVacancies().Count(), 0u) << age;
    EXPECT_FALSE(dishwasher->CanGetJob(*hero)) << age;
    EXPECT_FALSE(dishwasher->LaunchInterviewEvent()) << age;
    EXPECT_TRUE(queue->queued.empty()) << age;
    EXPECT_EQ(dishwasher->TryGetJob(*hero, true), nullptr) << age;
    EXPECT_EQ(hero->CurrentJob(), nullptr) << age;
    EXPECT_TRUE(dishwasher->CurrentJobs().empty()) << age;
  }
  EXPECT_EQ(log.Errors().size(), 6u) << "each refused interview and hiring is told";

  // The window's own ends are inside it.
  for (const int age : {16, 65}) {
    hero->SetAge(age);
    manager->OnTurnStart();
    EXPECT_GE(manager->HeroVacancies().Count(), 2u) << age;
    EXPECT_TRUE(dishwasher->CanGetJob(*hero)) << age;
  }
  EXPECT_NE(dishwasher->TryGetJob(*hero, true), nullptr);
}

TEST_F(JobsAgeWindowTest, ACharacterOutsideTheWindowFindsNoVacancyAndTheLastWorkingYearBringsNoPromotion) {
  const auto manager = StartGame();
  const auto worker = Made<Npc>("Worker");
  worker->SetAge(66);
  EXPECT_FALSE(Find(*manager, "Dishwasher")->CanGetJob(*worker));
  manager->TryFindNewJob(*worker);
  EXPECT_EQ(worker->CurrentJob(), nullptr);

  // A clerk with the manager's tenure is promoted at 64, not at 65: the next year would retire them.
  worker->SetAge(40);
  worker->GetEntity()->Get<TenureComponent>()->tenure = 4;
  const auto clerk = Find(*manager, "Clerk");
  Draws().Float(0);
  const auto job = clerk->TryGetJob(*worker, false);
  ASSERT_NE(job, nullptr);
  worker->SetAge(64);
  EXPECT_TRUE(clerk->CanBePromoted(*job));
  worker->SetAge(65);
  EXPECT_FALSE(clerk->CanBePromoted(*job));
}

}  // namespace
}  // namespace project::testing
