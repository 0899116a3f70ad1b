/*
 * Follows jobs through the turn of the year: salary, tenure, promotion, firing, retirement and the
 * search for work. Two paths run side by side: for the hero an ending is launched as a game event
 * and the job stays active until that event's effect is applied, while for other characters the
 * job changes at once. Tests script the draws in the order the year consumes them, call the turn
 * methods, and for the hero rebuild the event instance from the recorded launch to apply its
 * effect by hand.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

// Every effect's probability is drawn before its change, so each year of a job draws once for the
// salary before any promotion, firing or hiring roll.
class JobsYearTest : public JobsWorld {
 protected:
  // A game-event instance as the queue makes it: about the launch's target, carrying its references.
  core::EntityPtr InstanceOf(const FakeEventsQueue::Launch& launch) {
    // The effects find the vacancy and the job through the references on the instance, so the
    // launch's target and each extra reference must be attached under the context the effect looks
    // for.
    const core::EntityPtr instance = PlainEntity();
    core::EntityReferenceUtility::AddRef(*instance, launch.target, core::TypeAlias::Target);
    for (const core::RefInfo& reference : launch.references)
      core::EntityReferenceUtility::AddRef(*instance, reference.reference, reference.refContext);
    return instance;
  }
  core::EntityPtr PlainEntity() {
    // The blueprint without components is registered on first use and shared after that, as one
    // test asks for several plain entities.
    if (!blueprints.count("Plain")) AddBlueprint("Plain", nlohmann::json::array());
    return game->CreateEntity("Plain");
  }
  // Builds the effect for the given kind and runs it on the instance. The scripted 0 passes the
  // probability draw, so an empty result means that the effect itself found nothing to do. Earlier
  // draws must be used up by then, or the effect would take one of them instead.
  std::vector<std::shared_ptr<GameEffectResult>> Apply(const std::string& kind, const core::EntityPtr& instance) {
    const auto effect = Record<GameEffect>({{"kind", kind}, {"targetAlias", 1018}});
    Draws().Float(0);
    return effect->Calculate(instance);
  }
};

TEST_F(JobsYearTest, TheHerosYearPaysTrainsAndReservesAgainWhenNotPromotedOrFired) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  const auto job = Find(*manager, "Dishwasher")->TryGetJob(*hero, false);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 90);

  // The first draw is for the salary, the second is the firing roll, which spares the hero because
  // 0.11 lies above the chance of 0.1. No promotion comes up: one year is short of the two the
  // dishwasher needs.
  Draws().Float(0).Float(0.11f);
  hero->OnTurnEnd();
  EXPECT_EQ(job->Tenure(), 1);
  EXPECT_EQ(hero->Tenure(), 1);
  // 90 + the salary of 100, less the next year's 10 held aside again.
  EXPECT_EQ(hero->Money()->MoneyLeft(), 180);
  EXPECT_EQ(job->Reserve()->ReservedMoney(), 10);
  // 10 points less the 3 that the next year as dishwasher will take.
  EXPECT_EQ(hero->ActionPoints()->Current(), 7);
  EXPECT_EQ(job->Status(), JobStatus::Active);
  EXPECT_TRUE(queue->queued.empty());
  EXPECT_EQ(hero->Age(), 21);
  EXPECT_TRUE(scripted->Exhausted());
}

TEST_F(JobsYearTest, TheHeroIsPromotedThroughTheEventAboutTheNextRung) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  hero->AddSkillLevel("Cooking", 1);
  const auto dishwasher = Find(*manager, "Dishwasher");
  const auto cook = Find(*manager, "Cook");
  const auto job = dishwasher->TryGetJob(*hero, false);
  // The tenure is set one short of the 2 needed, so a single year end reaches it. The skill was
  // added above because the cook asks Cooking 1.
  job->GetEntity()->Get<TenureComponent>()->tenure = 1;

  // The second year reaches the tenure to promote: no firing roll and no new reserve.
  Draws().Float(0);
  hero->OnTurnEnd();
  ASSERT_EQ(queue->launches.size(), 1u);
  const auto launch = queue->launches.front();
  EXPECT_EQ(launch.gameEventId, "Promote");
  EXPECT_EQ(launch.target, cook->GetEntity());
  // The launch is about the cook's vacancy, so the job being left has to travel as a reference;
  // the effect would otherwise not know which job to end.
  ASSERT_EQ(launch.references.size(), 1u);
  EXPECT_EQ(launch.references.front().reference, job->GetEntity());
  EXPECT_EQ(launch.references.front().refContext, core::TypeAlias::Job);
  EXPECT_EQ(job->Reserve()->ReservedMoney(), 0);
  // Until the effect runs the old job is still the current one, although nothing is held in
  // reserve for it any more.
  EXPECT_EQ(job->Status(), JobStatus::Active);
  EXPECT_TRUE(scripted->Exhausted());

  // The event's effect moves the hero up.
  turns->GetEntity()->Get<TurnComponent>()->currentTurn = 3;
  // The turn was moved to 3 beforehand so that the end turn checked below can only come from the
  // moment the effect ran, not from the launch.
  const auto results = Apply("JobPromoteGameEffect", InstanceOf(launch));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results.front()->Result<std::string>(), "Cook");
  EXPECT_EQ(job->Status(), JobStatus::Promoted);
  EXPECT_EQ(job->EndedTurn(), 3);
  const auto promoted = CurrentJob(*hero);
  ASSERT_NE(promoted, nullptr);
  EXPECT_EQ(promoted->GetVacancy(), cook);
  EXPECT_EQ(hero->AllJobs().size(), 2u);
  // The two years as dishwasher carry over, although the new job itself has just begun.
  EXPECT_EQ(hero->Tenure(), 2);
  EXPECT_TRUE(dishwasher->CurrentJobs().empty());
}

TEST_F(JobsYearTest, TheHeroIsFiredThroughTheEvent) {
  const auto analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(analytics);
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  const auto job = Find(*manager, "Dishwasher")->TryGetJob(*hero, false);
  // A draw of exactly the chance fires.
  Draws().Float(0).Float(0.1f);
  hero->OnTurnEnd();
  // Taken out before the first ASSERT, which leaves the test on failure and would otherwise leave
  // the sink installed.
  platform::Analytics::Use(nullptr);
  ASSERT_EQ(analytics->EventIds().size(), 1u);
  // The leave is recorded when the event is launched at the year's end, before the effect has
  // ended the job.
  EXPECT_EQ(analytics->EventIds().front().rfind("JobLeave:Dishwasher:Fire", 0), 0u) << analytics->EventIds().front();
  ASSERT_EQ(queue->launches.size(), 1u);
  EXPECT_EQ(queue->launches.back().gameEventId, "Fire");
  EXPECT_EQ(job->Status(), JobStatus::Active);
  const auto fired = Apply("JobFireGameEffect", InstanceOf(queue->launches.back()));
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired.front()->gameEffect->VerbalText(*fired.front()), "<s>Dishwasher</s>");
  EXPECT_EQ(job->Status(), JobStatus::Fired);
  EXPECT_EQ(hero->CurrentJob(), nullptr);

}

TEST_F(JobsYearTest, TheHeroRetiresForWantOfResourcesThroughTheEvent) {
  AddVacancy("Unpaid", false, {{"salary", 0}}, 2, 50);
  // The game is started for its session and turns manager; the vacancy is then built directly,
  // since no career lists it. That also leaves it without a next rung, so promotion cannot come
  // before the money check.
  StartGame();
  // An unpaid post outside the catalog whose year costs 50: the purse holds 5 when the year ends.
  const auto unpaid = std::dynamic_pointer_cast<Vacancy>(core::ECF::CreateWithEntityBuilder("Unpaid", game));
  unpaid->Initialize();
  const auto poor = Made<Hero>("Hero");
  const auto poorJob = unpaid->TryGetJob(*poor, false);
  EXPECT_EQ(poorJob->Reserve()->ReservedMoney(), 50);
  // 100 less the 50 held leaves 50, and spending 45 leaves 5. The salary adds 0, so the next 50
  // cannot be reserved; the draw of 0.5 rules out firing as the cause.
  poor->Money()->SpendMoney(45);
  Draws().Float(0).Float(0.5f);
  poor->OnTurnEnd();
  EXPECT_EQ(poorJob->Reserve()->ReservedMoney(), 0);
  EXPECT_EQ(queue->launches.back().gameEventId, "Broke");
  const auto retired = Apply("JobRetireGameEffect", InstanceOf(queue->launches.back()));
  ASSERT_EQ(retired.size(), 1u);
  EXPECT_EQ(poorJob->Status(), JobStatus::Retired);
  EXPECT_EQ(poor->CurrentJob(), nullptr);
}

TEST_F(JobsYearTest, CharactersArePromotedFiredAndRetiredAtOnce) {
  const auto manager = StartGame();
  const auto worker = Made<Npc>("Worker");
  worker->AddSkillLevel("Cooking", 1);
  // A character is hired by a roll even for a simple vacancy, so each TryGetJob of a worker needs
  // a draw scripted before it.
  Draws().Float(0);
  const auto job = Find(*manager, "Dishwasher")->TryGetJob(*worker, false);
  job->GetEntity()->Get<TenureComponent>()->tenure = 1;
  // The salary, then the cook's hiring roll.
  Draws().Float(0).Float(0.2f);
  worker->OnTurnEnd();
  EXPECT_EQ(job->Status(), JobStatus::Promoted);
  ASSERT_NE(CurrentJob(*worker), nullptr);
  EXPECT_EQ(CurrentJob(*worker)->GetVacancy()->Id(), "Cook");
  // The sum equals one salary as dishwasher: the new job as cook has not paid yet.
  EXPECT_EQ(worker->Money()->MoneyLeft(), 100);
  EXPECT_TRUE(queue->queued.empty());

  // A refused promotion leaves the character without work until its next search.
  const auto other = Made<Npc>("Worker");
  other->AddSkillLevel("Cooking", 1);
  Draws().Float(0);
  const auto otherJob = Find(*manager, "Dishwasher")->TryGetJob(*other, false);
  otherJob->GetEntity()->Get<TenureComponent>()->tenure = 1;
  // The same year as above except for the hiring roll, where 0.9 is too high for the cook's post.
  // The old job still ends as promoted, so the worker is left with neither.
  Draws().Float(0).Float(0.9f);
  other->OnTurnEnd();
  EXPECT_EQ(otherJob->Status(), JobStatus::Promoted);
  EXPECT_EQ(other->CurrentJob(), nullptr);
  EXPECT_EQ(other->Tenure(), 2);

  // Not long enough on this rung: no promotion, so the firing roll.
  const auto cookJob = CurrentJob(*worker);
  // The cook needs 3 years on the rung and this is the first, so the second draw is the firing
  // roll, and 0.05 is within 0.1.
  Draws().Float(0).Float(0.05f);
  worker->OnTurnEnd();
  EXPECT_EQ(cookJob->Status(), JobStatus::Fired);
  EXPECT_EQ(worker->CurrentJob(), nullptr);
  EXPECT_TRUE(queue->queued.empty());

  const auto quitter = Made<Npc>("Worker");
  Draws().Float(0);
  const auto quitterJob = Find(*manager, "Clerk")->TryGetJob(*quitter, false);
  quitterJob->Retire(RetireType::Manual);
  EXPECT_EQ(quitterJob->Status(), JobStatus::Retired);
  EXPECT_TRUE(queue->queued.empty());
}

TEST_F(JobsYearTest, OutOfJobAgeTheHeroRetiresThroughTheEventACharacterAtOnce) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  const auto heroJob = Find(*manager, "Dishwasher")->TryGetJob(*hero, false);
  hero->OnTurnStart();
  EXPECT_TRUE(queue->queued.empty());
  // One year over the limit of 65. At 20 the same call queued nothing.
  hero->SetAge(66);
  hero->OnTurnStart();
  ASSERT_EQ(queue->launches.size(), 1u);
  EXPECT_EQ(queue->launches.back().gameEventId, "Pension");
  EXPECT_EQ(queue->launches.back().target, heroJob->GetVacancy()->GetEntity());
  // No effect has been applied, so the job is still active and can be retired once more, this time
  // for another reason and with another event.
  heroJob->Retire(RetireType::Manual);
  EXPECT_EQ(queue->launches.back().gameEventId, "Quit");

  const auto worker = Made<Npc>("Worker");
  Draws().Float(0);
  const auto job = Find(*manager, "Clerk")->TryGetJob(*worker, false);
  // In job age a character with work does not look at its job's year start.
  worker->OnTurnStart();
  EXPECT_EQ(job->Status(), JobStatus::Active);
  worker->SetAge(66);
  worker->OnTurnStart();
  EXPECT_EQ(job->Status(), JobStatus::Retired);
  EXPECT_EQ(worker->CurrentJob(), nullptr);
  // Jobless and out of job age: no search.
  worker->OnTurnStart();
  EXPECT_EQ(worker->CurrentJob(), nullptr);
}

TEST_F(JobsYearTest, AJoblessCharacterOfJobAgeFindsWorkAtTheYearsStart) {
  const auto manager = StartGame();
  const auto worker = Made<Npc>("Worker");
  // Dishwasher or clerk, the first of the two; then the hiring roll.
  Draws().Int(0).Float(0.3f);
  worker->OnTurnStart();
  ASSERT_NE(CurrentJob(*worker), nullptr);
  EXPECT_EQ(CurrentJob(*worker)->GetVacancy()->Id(), "Dishwasher");
  EXPECT_EQ(scripted->intCalls.back(), (testsupport::ScriptedRandomRange::IntCall{0, 2}));

  // Nothing open: no job and no draw.
  const auto young = Made<Npc>("Worker");
  // One year below the minimum job age of 16.
  young->SetAge(15);
  young->OnTurnStart();
  EXPECT_EQ(young->CurrentJob(), nullptr);
  EXPECT_TRUE(scripted->Exhausted());
}

TEST_F(JobsYearTest, TheInterviewsSuccessHiresTheHeroByForce) {
  const auto manager = StartGame();
  const auto hero = Made<Hero>("Hero");
  const auto chef = Find(*manager, "Chef");
  const auto instance = PlainEntity();
  core::EntityReferenceUtility::AddRef(*instance, chef->GetEntity(), core::TypeAlias::Target);
  const auto effect = Record<GameEffect>({{"kind", "JobGameEffect"}});
  // The hero has neither the 5 years nor the Cooking 3 the chef asks, so only a forced hiring can
  // succeed here. The draw is for the effect's probability.
  Draws().Float(0);
  const auto results = effect->Calculate(instance);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->VerbalText(*results.front()), "Chef");
  EXPECT_EQ(effect->ResultText(*results.front()), "");
  ASSERT_NE(CurrentJob(*hero), nullptr);
  EXPECT_EQ(CurrentJob(*hero)->GetVacancy(), chef);
  EXPECT_TRUE(log.Errors().empty());

  // No vacancy: nothing, silently. The ending kinds without a job log.
  Draws().Float(0);
  EXPECT_TRUE(effect->Calculate(PlainEntity()).empty());
  EXPECT_TRUE(log.Errors().empty());
  for (const char* kind : {"JobFireGameEffect", "JobRetireGameEffect", "JobPromoteGameEffect"}) {
    // Cleared for each kind, so the message found afterwards must come from this kind and not from
    // the one before.
    log.Clear();
    EXPECT_TRUE(Apply(kind, PlainEntity()).empty()) << kind;
    EXPECT_TRUE(Logged("Something went wrong")) << kind;
  }
  // At the top of the ladder there is no promotion.
  log.Clear();
  const auto top = PlainEntity();
  // The instance does carry a job this time, so the failure comes from the ladder: the chef is the
  // last rung of the kitchen, and the job must stay active.
  core::EntityReferenceUtility::AddRef(*top, hero->CurrentJob(), core::TypeAlias::Job);
  EXPECT_TRUE(Apply("JobPromoteGameEffect", top).empty());
  EXPECT_TRUE(Logged("Something went wrong"));
  EXPECT_EQ(CurrentJob(*hero)->Status(), JobStatus::Active);
}

}  // namespace
}  // namespace project::testing
