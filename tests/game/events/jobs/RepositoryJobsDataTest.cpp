/*
 * Runs the job system on the game's real designer data instead of a test catalog. One test checks
 * the shape of that data, one lives through several years with the hero's relatives and then saves
 * and loads the game, and one takes the hero through the events for interview, hiring, promotion,
 * firing and retirement. Each test builds the managers it needs and replaces the random source
 * before the draws that matter. Since session, random source and other services are static, the
 * fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "platform/core/EngineRandom.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/game/life/RepositoryGameWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

// Every draw at the same point of its range: a real number that share of the way up, an integer the
// lowest value.
class ProportionalRandom final : public platform::IRandomRange {
 public:
  // With the lowest integer an index draw picks the first entry and a count draw takes its
  // minimum, so a whole turn cycle can be foreseen without listing its draws.
  int Range(int min, int) override { return min; }
  float Range(float min, float max) override { return min + share * (max - min); }
  // Public so that a test can change it between turns: a draw from 0 to 1 gives the share itself,
  // such as 0.3.
  float share = 0;
};

// The jobs of the game's designer data, read by the asset system the way the game reads them.
class RepositoryJobsDataTest : public RepositoryGameWorld {
 protected:
  void SetUp() override {
    // A fatal failure inside a called function only leaves that function; the macro passes it on,
    // so a failed start also ends SetUp.
    ASSERT_NO_FATAL_FAILURE(StartGameAndLocalization());
  }
  void TearDown() override {
    // The session source installed by the relatives' test holds a shared pointer to the session,
    // so clearing it also lets go of that session.
    core::RunningSession::SetControllerSource(nullptr);
    GameEventsQueueLookup::Clear();
    platform::EngineRandom::Set(nullptr);
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

};

TEST_F(RepositoryJobsDataTest, OneCompanyWithALadderOfThreeAndOneOfTwo) {
  const auto manager = std::dynamic_pointer_cast<JobsManager>(core::ECF::CreateWithEntityBuilder("JobsManager", game));
  ASSERT_NE(manager, nullptr);
  manager->Initialize();
  ASSERT_EQ(manager->Elements().size(), 1u);
  const auto& careers = manager->Elements().front()->Elements();
  ASSERT_EQ(careers.size(), 2u);
  EXPECT_EQ(careers[0]->Elements().size(), 3u);
  EXPECT_EQ(careers[1]->Elements().size(), 2u);
  EXPECT_GE(manager->SimpleVacancies().size(), 2u);
  EXPECT_GE(manager->ComplexVacancies().size(), 2u);
  EXPECT_EQ(manager->Elements().front()->Name(), "Harbour Diner");

  for (const auto& vacancy : manager->AllVacancies()) {
    EXPECT_GT(vacancy->Salary(), 0) << vacancy->Id();
    ASSERT_NE(vacancy->EventsSettings(), nullptr) << vacancy->Id();
    EXPECT_FALSE(vacancy->EventsSettings()->fireEventId.empty()) << vacancy->Id();
    EXPECT_FALSE(vacancy->GameEffects().empty()) << vacancy->Id();
  }
  // The offer holds two or three a year.
  const auto draws = std::make_shared<testsupport::ScriptedRandomRange>();
  platform::EngineRandom::Set(draws);
  // Both counts of the offer take the top of their range. The first call asks for 2 up to but not
  // including 4, so the highest value is 3, as checked below.
  draws->Int(testsupport::ScriptedRandomRange::Bound::Highest).Int(testsupport::ScriptedRandomRange::Bound::Highest);
  manager->OnTurnStart();
  EXPECT_EQ(manager->HeroVacancies().Count(), 3u);
  EXPECT_EQ(draws->intCalls.front(), (testsupport::ScriptedRandomRange::IntCall{2, 4}));

  // The kitchen hand's salary reaches the hero who works there.
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("HumanHero", game));
  ASSERT_NE(hero, nullptr);
  hero->Initialize();
  const auto kitchenHand = careers[0]->Elements().front();
  // The hiring is forced, so the outcome does not depend on an interview or a roll.
  const auto job = kitchenHand->TryGetJob(*hero, true);
  // Read after the hiring, so anything the job sets aside is already gone from the purse and the
  // difference is the salary alone.
  const int before = hero->Money()->MoneyLeft();
  draws->Float(0);
  for (const auto& effect : kitchenHand->GameEffects()) effect->Calculate(job->GetEntity());
  EXPECT_EQ(hero->Money()->MoneyLeft(), before + kitchenHand->Salary());
  EXPECT_NE(core::AssetSystem::GetObject<Prerequisite>("Prerequisite.HasJob"), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The hero's relatives live their years in the turn cycle: of job age and jobless, they look for work
// at the year's start; at its end a job may end (here the firing roll always fires), and the next
// start they look again. The jobs survive a save byte for byte.
TEST_F(RepositoryJobsDataTest, TheHerosRelativesFindAndLoseJobsYearAfterYear) {
  const auto session = core::ECF::CreateWithEntityBuilder<core::SessionController>("GameSession", game);
  ASSERT_NE(session, nullptr);
  // The lambda keeps its own shared pointer, so the session lives until TearDown clears the
  // source.
  core::RunningSession::SetControllerSource([session] { return session; });
  const std::vector<std::string> managers = {"RaceManager",      "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager",
                                             "SkillsManager",    "RelationsManager", "CreaturesManager", "TurnsManager", "JobsManager"};
  // Each manager is initialized before the next one is made, and all of them before the hero,
  // whose creation builds relatives, skills and relations.
  for (const std::string& id : managers) {
    const auto made = core::ECF::CreateWithEntityBuilder(id, game);
    ASSERT_NE(made, nullptr) << id;
    made->Initialize();
  }
  const auto random = std::make_shared<ProportionalRandom>();
  // Set before the hero is created, because the relatives' ages come from the same source and the
  // test relies on them.
  random->share = 0.3f;
  platform::EngineRandom::Set(random);
  const auto hero = HeroCreation::Create(Gender::Female, "Ada");
  ASSERT_NE(hero, nullptr);
  const auto relatives = hero->Relations()->GetAliveNpcs();
  ASSERT_EQ(relatives.size(), 3u);
  const auto mother = relatives[0];
  const auto friendOfHero = relatives[2];
  // These two guard the assumptions of the test: one relative old enough to work and one too
  // young, by the job age of 16.
  ASSERT_GE(mother->Age(), 16);
  ASSERT_LT(friendOfHero->Age(), 16);
  // Lists ended jobs too, oldest first, so the index tells which job in the relative's life is
  // meant.
  const auto jobsOf = [](const Npc& npc) {
    std::vector<std::shared_ptr<Job>> jobs;
    for (const core::EntityPtr& entity : npc.AllJobs()) jobs.push_back(core::EntityBindingsUtility::MainController<Job>(*entity));
    return jobs;
  };
  const auto turns = GameManagers::Find<TurnsManager>();
  ASSERT_NE(turns, nullptr);

  // A chance draw of 0.3 hires (at most 0.5) and never fires (above 0.1); the first vacancy open to a
  // beginner is the kitchen hand.
  turns->StartTurn();
  ASSERT_EQ(jobsOf(*mother).size(), 1u);
  const auto first = jobsOf(*mother)[0];
  EXPECT_EQ(first->GetVacancy()->Id(), "KitchenHand");
  EXPECT_EQ(first->Status(), JobStatus::Active);
  EXPECT_TRUE(jobsOf(*friendOfHero).empty()) << "a child looks for no work";
  const int ageBefore = mother->Age();
  const int moneyBefore = mother->Money()->MoneyLeft();

  // 0.05 is within the firing chance of 0.1 and also within the hiring chance, so the same share
  // ends the first job and wins the next.
  random->share = 0.05f;
  // EndTurn closes the year and opens the next one, so the firing and the new hiring both happen
  // inside this single call.
  turns->EndTurn();
  EXPECT_EQ(mother->Age(), ageBefore + 1);
  EXPECT_EQ(first->Tenure(), 1);
  EXPECT_EQ(mother->Money()->MoneyLeft(), moneyBefore + first->Salary());
  EXPECT_EQ(first->Status(), JobStatus::Fired);
  ASSERT_EQ(jobsOf(*mother).size(), 2u) << "fired at the year's end, hired again at the next start";
  EXPECT_EQ(jobsOf(*mother)[1]->Status(), JobStatus::Active);
  EXPECT_EQ(mother->CurrentJob(), jobsOf(*mother)[1]->GetEntity());
  // A relative may come into the game with tenure already behind them, so only the one year worked
  // here is added.
  EXPECT_EQ(mother->Tenure(), mother->StartingTenure() + 1);

  // Past the job age the worker retires at the next start and looks no further.
  random->share = 0.3f;
  // Set to the limit itself: the year's end adds one, which puts the mother just past it when the
  // next year starts.
  mother->GetEntity()->Get<AgeStat>()->SetBase(GameplaySettings::Current()->jobMaxAge);
  turns->EndTurn();
  ASSERT_EQ(jobsOf(*mother).size(), 2u);
  EXPECT_EQ(jobsOf(*mother)[1]->Status(), JobStatus::Retired);
  EXPECT_EQ(mother->CurrentJob(), nullptr);

  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});
  game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
  // The loaded game has to become the current one before its controllers are initialized, as they
  // would otherwise still see the old one.
  core::Dimension::SetCurrent(game);
  // Managers first, then the hero and the other characters, so that a character finds its managers
  // ready.
  for (const core::TypeAlias alias : {core::TypeAlias::RaceManager, core::TypeAlias::AvatarsManager, core::TypeAlias::BodyTypeManager,
                                      core::TypeAlias::HobbiesManager, core::TypeAlias::SexOrientationsManager, core::TypeAlias::SkillsManager,
                                      core::TypeAlias::RelationsManager, core::TypeAlias::CreaturesManager, core::TypeAlias::TurnsManager,
                                      core::TypeAlias::JobsManager, core::TypeAlias::Hero, core::TypeAlias::Npc})
    for (const core::EntityPtr& entity : game->GetEntitiesByType(alias)) core::EntityBindingsUtility::MainController(*entity)->Initialize();
  // Saved again after every Initialize, so this also demands that initializing a loaded game
  // changes none of its saved state.
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({game.get()}), saved);
  const auto loadedMother = core::EntityBindingsUtility::MainController<Npc>(*game->GetEntitiesByType(core::TypeAlias::Npc).at(0));
  ASSERT_EQ(jobsOf(*loadedMother).size(), 2u);
  EXPECT_EQ(jobsOf(*loadedMother)[0]->Status(), JobStatus::Fired);
  EXPECT_EQ(jobsOf(*loadedMother)[1]->Status(), JobStatus::Retired);
  EXPECT_EQ(jobsOf(*loadedMother)[0]->Tenure(), 1);
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The hero's interview, hiring, firing, promotion and retirement go through the game's own events:
// each is shown about the vacancy and its effect changes the job once it is shown.
TEST_F(RepositoryJobsDataTest, TheHerosJobEventsRunThroughTheEventCatalog) {
  const auto events = std::dynamic_pointer_cast<GameEventsManager>(core::ECF::CreateWithEntityBuilder("GameEventsManager", game));
  ASSERT_NE(events, nullptr);
  events->Initialize();
  const auto manager = std::dynamic_pointer_cast<JobsManager>(core::ECF::CreateWithEntityBuilder("JobsManager", game));
  manager->Initialize();
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("HumanHero", game));
  hero->Initialize();
  const auto draws = std::make_shared<testsupport::ScriptedRandomRange>();
  platform::EngineRandom::Set(draws);
  // A copy of the list, which keeps the two references below valid for the whole test.
  const auto kitchen = manager->Elements().front()->Elements().front()->Elements();
  const auto& kitchenHand = kitchen.at(0);
  const auto& lineCook = kitchen.at(1);
  const auto current = [&] { return events->CurrentInstance(); };
  // Asks for the current instance anew at each call, since an answer can close one event and bring
  // up the next. The word for an empty screen lets a comparison fail readably instead of reaching
  // through null.
  const auto shownId = [&] { return current() ? current()->GetGameEvent()->Id() : std::string("nothing"); };
  // Finishes the shown event with the chosen outcome. It must not be called with nothing shown,
  // and an index beyond the event's outcomes throws.
  const auto answer = [&](std::size_t outcome) { current()->FinishAndLaunchOutcome(&current()->GetGameEvent()->Settings().outcomes.at(outcome)); };
  const auto job = [&] {
    const auto entity = hero->CurrentJob();
    return entity ? core::EntityBindingsUtility::MainController<Job>(*entity) : nullptr;
  };

  draws->Float(0.99f);
  EXPECT_FALSE(kitchenHand->LaunchInterviewEvent());
  EXPECT_EQ(shownId(), "Job.InterviewFailure");
  // The shown event has to be answered before the next launch can come up, which is why every step
  // of this test ends with an answer.
  answer(0);

  draws->Float(0);
  EXPECT_TRUE(kitchenHand->LaunchInterviewEvent());
  ASSERT_EQ(shownId(), "Job.InterviewSuccess");
  EXPECT_EQ(current()->Name(), "The job is yours");
  EXPECT_EQ(current()->Target(), kitchenHand->GetEntity());
  EXPECT_EQ(job(), nullptr) << "the offer alone hires nobody";
  // A second draw, for the effect behind the accepting outcome; the interview's own roll was used
  // up by the launch.
  draws->Float(0);
  answer(0);
  ASSERT_EQ(shownId(), "Job.Hired");
  ASSERT_NE(job(), nullptr);
  EXPECT_EQ(job()->GetVacancy(), kitchenHand);
  answer(0);
  EXPECT_EQ(shownId(), "nothing");

  // Employed, the hero can only turn another offer down.
  draws->Float(0);
  EXPECT_TRUE(lineCook->LaunchInterviewEvent());
  ASSERT_EQ(shownId(), "Job.InterviewSuccess");
  const auto& offer = current()->GetGameEvent()->Settings().outcomes;
  // The first outcome takes the job and is closed to a hero who already has one; the second
  // declines.
  EXPECT_FALSE(offer.at(0).IsAcceptable(current()->Target().get(), false));
  EXPECT_TRUE(offer.at(1).IsAcceptable(current()->Target().get(), false));
  answer(1);
  EXPECT_EQ(job()->GetVacancy(), kitchenHand);

  // Promotion: the next rung by force, the old job ends as promoted.
  const auto first = job();
  draws->Float(0);
  // The event id comes from the rung being left, while the target is the rung above. The effect
  // runs as the event is shown, so the old job has already ended before the answer.
  first->LaunchEvent(kitchenHand->EventsSettings()->promoteEventId, lineCook->GetEntity());
  ASSERT_EQ(shownId(), "Job.Promotion");
  EXPECT_EQ(first->Status(), JobStatus::Promoted);
  ASSERT_NE(job(), nullptr);
  EXPECT_EQ(job()->GetVacancy(), lineCook);
  answer(0);

  draws->Float(0);
  job()->Fire();
  ASSERT_EQ(shownId(), "Job.Fired");
  EXPECT_EQ(job(), nullptr);
  answer(0);

  struct Ending {
    RetireType type;
    std::string eventId;
  };
  for (const Ending& ending : {Ending{RetireType::Manual, "Job.RetireManual"}, Ending{RetireType::Age, "Job.RetireAge"},
                               Ending{RetireType::NoResources, "Job.RetireNoResources"}}) {
    // Every ending leaves the hero without work, so each round hires again by force, with no
    // interview event in between.
    const auto held = kitchenHand->TryGetJob(*hero, true);
    draws->Float(0);
    held->Retire(ending.type);
    ASSERT_EQ(shownId(), ending.eventId);
    EXPECT_EQ(held->Status(), JobStatus::Retired) << ending.eventId;
    EXPECT_EQ(job(), nullptr) << ending.eventId;
    answer(0);
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
