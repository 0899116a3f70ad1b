/*
 * Plays a short job history for the hero and one worker, saves and loads the whole game, and
 * compares the loaded state with what was there before. It then ends the loaded jobs, which shows
 * that vacancies, characters and reserves are connected again and not merely restored as data.
 * Loaded controllers have to be initialized one by one, managers before the characters.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/dimensions/Dimension.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

class JobsSaveTest : public JobsWorld {
 protected:
  // Takes the first loaded entity of the type and initializes its controller, as loading alone
  // does not; an empty result throws, so a lost entity ends the test with a clear message instead
  // of a null access.
  template <class T>
  std::shared_ptr<T> Loaded(core::TypeAlias alias) {
    const auto entities = game->GetEntitiesByType(alias);
    if (entities.empty()) throw std::logic_error("nothing loaded");
    const auto controller = core::EntityBindingsUtility::MainController<T>(*entities.front());
    controller->Initialize();
    return controller;
  }
  static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Vacancy>>& vacancies) {
    std::vector<std::string> ids;
    for (const auto& vacancy : vacancies) ids.push_back(vacancy->Id());
    return ids;
  }
};

// A save keeps the offer, who holds which job, each job's status, turns and tenure and the hero's
// reserve; the loaded vacancies and characters follow their jobs' endings again.
TEST_F(JobsSaveTest, JobsAndTheOfferSurviveASave) {
  const auto manager = StartGame();
  turns->GetEntity()->Get<TurnComponent>()->currentTurn = 4;
  // These are the two counts of the yearly offer: 3 out of 2 to 3 vacancies in all, and 1 simple
  // one.
  Draws().Int(3).Int(1);
  manager->OnTurnStart();
  const auto hero = Made<Hero>("Hero");
  const auto heroJob = Find(*manager, "Dishwasher")->TryGetJob(*hero, false);
  const std::vector<std::string> offer = IdsOf(manager->HeroVacancies().ToVector());
  heroJob->GetEntity()->Get<TenureComponent>()->tenure = 1;
  const auto worker = Made<Npc>("Worker");
  // One hiring roll for each of the worker's two applications to the clerk's post; 0 passes both.
  Draws().Float(0).Float(0);
  const auto oldJob = Find(*manager, "Clerk")->TryGetJob(*worker, false);
  oldJob->GetEntity()->Get<TenureComponent>()->tenure = 3;
  oldJob->OnFire();
  const auto workerJob = Find(*manager, "Clerk")->TryGetJob(*worker, false);

  game = SavedAndLoaded(*game);
  // The first game's manager, hero and jobs are still held by locals, while the loaded game gets a
  // message broker of its own.
  broker = std::make_shared<platform::MessageBroker>();
  Loaded<TurnsManager>(core::TypeAlias::TurnsManager);
  const auto loadedManager = Loaded<JobsManager>(core::TypeAlias::JobsManager);
  const auto loadedHero = Loaded<Hero>(core::TypeAlias::Hero);
  const auto loadedWorker = Loaded<Npc>(core::TypeAlias::Npc);

  EXPECT_EQ(IdsOf(loadedManager->HeroVacancies().ToVector()), offer);
  EXPECT_EQ(IdsOf(loadedManager->AllVacancies()), (std::vector<std::string>{"Dishwasher", "Cook", "Chef", "Clerk", "Manager"}));
  const auto clerk = Find(*loadedManager, "Clerk");
  ASSERT_EQ(clerk->CurrentJobs().size(), 1u);
  EXPECT_EQ(clerk->AllJobs().size(), 2u);
  const auto job = CurrentJob(*loadedWorker);
  ASSERT_NE(job, nullptr);
  // Both sides must lead to the same controller object, not to two controllers over one entity.
  EXPECT_EQ(job, clerk->CurrentJobs().front());
  EXPECT_EQ(job->GetVacancy(), clerk);
  EXPECT_EQ(job->StartedTurn(), 4);
  EXPECT_EQ(clerk->AllJobs().front()->Status(), JobStatus::Fired);
  EXPECT_EQ(clerk->AllJobs().front()->EndedTurn(), 4);
  // The fired job's 3 years plus 0 in the new one: ended jobs still count towards a character's
  // tenure.
  EXPECT_EQ(loadedWorker->Tenure(), 3);
  EXPECT_EQ(loadedWorker->AllJobs().size(), 2u);

  const auto loadedHeroJob = CurrentJob(*loadedHero);
  ASSERT_NE(loadedHeroJob, nullptr);
  EXPECT_EQ(loadedHeroJob->Tenure(), 1);
  ASSERT_TRUE(loadedHeroJob->HasReservedExpanses());
  EXPECT_EQ(loadedHeroJob->Reserve()->ReservedMoney(), 10);
  // The purse of 100 less the 10 held for the dishwasher's year; retiring below gives the 10 back.
  EXPECT_EQ(loadedHero->Money()->MoneyLeft(), 90);

  job->OnFire();
  EXPECT_TRUE(clerk->CurrentJobs().empty());
  EXPECT_EQ(loadedWorker->CurrentJob(), nullptr);
  loadedHeroJob->OnRetire();
  EXPECT_EQ(loadedHero->Money()->MoneyLeft(), 100);
  EXPECT_EQ(loadedHero->CurrentJob(), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
