/*
 * Checks how scenarios are triggered, queued by priority, run, cancelled and saved. Most tests
 * describe scenarios as blueprints, enable them through a tutorial or by hand, let time pass and
 * then compare statuses, logged texts and the input restriction. Others read single steps or
 * triggers from JSON and run them directly in a SequenceSSM or with a callback, with no scenario
 * around them. Waits are chosen a little shorter or longer than the checked moment, so changing
 * one duration usually means checking the others in that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/saves/SavePermission.h"
#include "framework/services/scenarios/ScenarioStatusComponent.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/scenarios/ScenarioTrigger.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "tests/framework/services/scenarios/ScenarioWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;

// Lists of these are built with json::array, because nlohmann may read bare braces around
// string-first pairs as an object.
const json Instant = {{"kind", "InstantTrigger"}};
// WaitFor counts game time and stops while that is paused; RealWait goes on regardless. The same
// WaitFor data serves as a trigger and as a step.
json WaitFor(float seconds) { return {{"kind", "WaitTrigger"}, {"time", seconds}}; }
json RealWait(float seconds) { return {{"kind", "WaitInRealTimeScenarioStep"}, {"realSeconds", seconds}}; }

// A step or trigger read from designer data, as a blueprint's list holds it.
template <class T = ScenarioStep>
std::shared_ptr<T> Read(const json& data) {
  // The slot picks the class from the kind and stays empty when the kind is unknown or is not a T,
  // which gives null here. That refusal is what makes the unchecked static cast valid. The caller
  // gets a copy, not the slot's own object.
  ScenarioStepSlot<T> slot;
  slot.ReadDesignerFields(data, "step.json");
  return slot.Get() ? std::static_pointer_cast<T>(slot.Get()->Copy()) : nullptr;
}

class ScenariosTest : public ScenarioWorld {};

TEST_F(ScenariosTest, ATutorialRunsOneScenarioAtATimeTheHighestPriorityFirst) {
  // Intro starts at once and holds the turn for 1 s. Meanwhile Low is triggered at 0 s, High at
  // 0.5 s and Late at 0.6 s. When Intro ends, the two of priority 5 go before Low, and High goes
  // before Late although Late is listed first.
  StartDatabase({TutorialBlueprint({"Late", "Intro", "Low", "High"}),
                 ScenarioBlueprint("Intro", 9, json::array({Instant}), json::array({Say("intro"), RealWait(1), Say("intro done")})),
                 ScenarioBlueprint("Low", 1, json::array({Instant}), json::array({Say("low")})),
                 ScenarioBlueprint("High", 5, json::array({WaitFor(0.5f)}), json::array({Say("high")})),
                 ScenarioBlueprint("Late", 5, json::array({WaitFor(0.6f)}), json::array({Say("late")}))});
  const auto tutorial = NewTutorial();
  EXPECT_TRUE(Said().empty()) << "nothing runs before the tutorial is enabled";
  tutorial->Enable();
  EXPECT_EQ(Said(), (Texts{"intro"})) << "triggered and launched inside the enabling";
  EXPECT_TRUE(tutorial->IsAnyScenarioActive());
  EXPECT_EQ(ScenarioOf("Low")->Status(), ScenarioStatus::Triggered);
  // 24 frames take the run past Intro's one-second wait; the other three have no waiting steps and
  // follow one another within the same span.
  Seconds(1.2f);
  EXPECT_EQ(Said(), (Texts{"intro", "intro done", "high", "late", "low"}))
      << "of equal priorities the one triggered first; a low one triggered early waits for the higher";
  for (const std::string id : {"Intro", "Low", "High", "Late"}) EXPECT_FALSE(ScenarioOf(id)) << id << " removed itself";
  EXPECT_FALSE(tutorial->IsAnyScenarioActive());
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ScenariosTest, AScenarioIsTriggeredOnlyWhenEveryTriggerHasFired) {
  struct Case {
    const char* name;
    json triggers;
    float after;
    ScenarioStatus status;
  };
  // An empty trigger list does not count as "all fired": such a scenario waits for good. The
  // two-trigger cases differ only in the time given, 0.5 s before and 1.1 s after the one-second
  // wait ends.
  const std::vector<Case> cases = {
      {"no triggers", json::array(), 5, ScenarioStatus::WaitForTrigger},
      {"never", json::array({{{"kind", "NeverTrigger"}}}), 5, ScenarioStatus::WaitForTrigger},
      {"one of two", json::array({Instant, WaitFor(1)}), 0.5f, ScenarioStatus::WaitForTrigger},
      {"both of two", json::array({Instant, WaitFor(1)}), 1.1f, ScenarioStatus::Triggered},
  };
  std::vector<json> rows;
  for (std::size_t i = 0; i < cases.size(); ++i)
    rows.push_back(ScenarioBlueprint("S" + std::to_string(i), 0, cases[i].triggers, json::array()));
  StartDatabase(rows);
  // No tutorial is present to launch these scenarios, so a triggered one stays at Triggered and
  // can be observed there. Cancel is thereby tried both before and after triggering.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto scenario = NewScenario("S" + std::to_string(i));
    scenario->Enable();
    Seconds(cases[i].after);
    EXPECT_EQ(scenario->Status(), cases[i].status) << cases[i].name;
    scenario->Cancel();
    EXPECT_EQ(scenario->Status(), ScenarioStatus::Canceled) << cases[i].name;
  }
}

TEST_F(ScenariosTest, AScenarioCancelledWhileWaitingForItsTurnNeverStartsAndTheTutorialGoesOn) {
  // Intro says nothing, so the log holds just what comes after it. The five-second wait in Next
  // keeps it active at the time of the checks; without it Next would already have finished and
  // removed itself.
  StartDatabase({TutorialBlueprint({"Intro", "Dropped", "Next"}),
                 ScenarioBlueprint("Intro", 9, json::array({Instant}), json::array({RealWait(1)})),
                 ScenarioBlueprint("Dropped", 5, json::array({Instant}), json::array({Say("dropped")})),
                 ScenarioBlueprint("Next", 1, json::array({Instant}), json::array({Say("next"), RealWait(5)}))});
  const auto tutorial = NewTutorial();
  tutorial->Enable();
  const auto dropped = ScenarioOf("Dropped");
  ASSERT_EQ(dropped->Status(), ScenarioStatus::Triggered);
  // Cancelled while Intro still has the turn, so the tutorial has to pass over it when it picks
  // the next one at about 1 s.
  dropped->Cancel();
  Seconds(1.1f);
  EXPECT_EQ(Said(), (Texts{"next"}));
  EXPECT_EQ(tutorial->ActiveScenario(), ScenarioOf("Next"));
  // Needed beside the comparison above, which would also hold if both sides were null.
  EXPECT_TRUE(tutorial->IsAnyScenarioActive());
}

TEST_F(ScenariosTest, AResetForgetsTheActiveScenarioSoTheNextStartsBesideIt) {
  StartDatabase({TutorialBlueprint({"Intro", "Waiting", "Later"}),
                 ScenarioBlueprint("Intro", 9, json::array({Instant}), json::array({RealWait(1), Say("intro done")})),
                 ScenarioBlueprint("Waiting", 5, json::array({Instant}), json::array({Say("waiting")})),
                 ScenarioBlueprint("Later", 1, json::array({WaitFor(0.5f)}), json::array({Say("later")}))});
  const auto tutorial = NewTutorial();
  tutorial->Enable();
  ASSERT_TRUE(ScenarioOf("Waiting"));
  // Reset treats the two scenarios differently: Waiting, triggered but not started, leaves the
  // game, while Intro runs on without the tutorial knowing it.
  tutorial->Reset();
  EXPECT_FALSE(ScenarioOf("Waiting")) << "the waiting ones are disabled";
  EXPECT_FALSE(tutorial->ActiveScenario());
  EXPECT_EQ(ScenarioOf("Intro")->Status(), ScenarioStatus::InProgress) << "the active one keeps running";
  tutorial->Enable();
  // Later is triggered 0.5 s after the second Enable and starts although Intro is still in its
  // wait. Neither "waiting" nor a second Intro shows up in the log.
  Seconds(0.6f);
  EXPECT_EQ(Said(), (Texts{"later"})) << "started beside the forgotten one";
  // Together 1.1 s since the first Enable, which is past Intro's one-second wait: the Reset did
  // not restart or stop it.
  Seconds(0.5f);
  EXPECT_EQ(Said(), (Texts{"later", "intro done"}));
}

TEST_F(ScenariosTest, AFailedOrCancelledRunGivesRegularInputBack) {
  StartDatabase({ScenarioBlueprint("Fails", 0, json::array({Instant}),
                                   json::array({{{"kind", "DisableInput"}}, {{"kind", "InteractWithObject"}, {"inputObjectTag", "Nowhere"}}})),
                 ScenarioBlueprint("Waits", 0, json::array({Instant}), json::array({{{"kind", "DisableInput"}}, RealWait(10)}))});
  const auto fails = NewScenario("Fails");
  fails->Enable();
  // With no tutorial to launch it, the scenario is activated by hand after its trigger has fired.
  fails->Activate();
  // The restriction is seen first, so the later check proves that it was lifted and not that it
  // was never set.
  EXPECT_TRUE(input->IsRestricted());
  Seconds(0.2f);
  EXPECT_FALSE(input->IsRestricted()) << "the unknown input object failed the run";
  EXPECT_FALSE(ScenarioOf("Fails")) << "a failed run finishes its scenario";

  const auto waits = NewScenario("Waits");
  waits->Enable();
  waits->Activate();
  EXPECT_TRUE(input->IsRestricted());
  // Taken before the cancel, because the interruption is read from the entity afterwards.
  const auto entity = waits->GetEntity();
  waits->Cancel();
  EXPECT_FALSE(input->IsRestricted());
  EXPECT_EQ(waits->Status(), ScenarioStatus::Canceled);
  const auto interruption = entity->Get<InterruptionComponent>();
  ASSERT_TRUE(interruption);
  EXPECT_EQ(interruption->interruptionContext, "Cancel") << "a step entered later cancels at once";
}

// A scenario may have forbidden saving (the game's save steps); one forced to end must not leave the
// game unable to save.
TEST_F(ScenariosTest, ForcingTheActiveScenarioToEndAllowsSavingAndGivesInputBack) {
  // The wait of 100 s far exceeds the test, so Stuck can end only by force.
  StartDatabase({TutorialBlueprint({"Stuck", "Next"}),
                 ScenarioBlueprint("Stuck", 9, json::array({Instant}), json::array({{{"kind", "DisableInput"}}, RealWait(100)})),
                 ScenarioBlueprint("Next", 1, json::array({Instant}), json::array({Say("next")}))});
  int allowed = 0;
  SavePermission::SetAllowAction([&allowed] { ++allowed; });
  const auto tutorial = NewTutorial();
  tutorial->Enable();
  ASSERT_TRUE(input->IsRestricted());
  tutorial->ForceDestroyActiveScenario();
  // The action refers to the local counter and must not stay registered after the test returns.
  SavePermission::SetAllowAction(nullptr);
  EXPECT_EQ(allowed, 1);
  EXPECT_FALSE(input->IsRestricted());
  EXPECT_FALSE(ScenarioOf("Stuck"));
  // No frame passes between the forced end and this check, so Next starts and finishes inside the
  // forcing call.
  EXPECT_EQ(Said(), (Texts{"next"})) << "the next triggered scenario starts";
}

TEST_F(ScenariosTest, TheRealTimeWaitGoesOnWhileGameTimeIsPausedAndTheGameTimeTriggerDoesNot) {
  StartDatabase({});
  timeSystem->PauseTime();
  // Both waits last 1 s and see the same 22 frames while time is paused; the machine completes and
  // the trigger does not fire.
  const auto machine = SequenceSSM::CreateAndRun({Read(RealWait(1))});
  const auto trigger = Read<ScenarioTrigger>(WaitFor(1));
  int fired = 0;
  trigger->AddOnTrigger([&fired] { ++fired; });
  trigger->Enable(nullptr);
  Seconds(1.1f);
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(fired, 0);
  timeSystem->RunTime();
  // The paused 1.1 s counted for nothing, so the trigger needs its full second from here.
  Seconds(1.1f);
  EXPECT_EQ(fired, 1);
}

// Outside a running game the timed trigger cannot wait; it says so instead of staying silent.
TEST_F(ScenariosTest, TheGameTimeTriggerWithoutATimeSystemLogsThatItNeverFires) {
  StartDatabase({});
  // Replaces the source set by the fixture, so the trigger finds no time system when enabled.
  TimeSystemLookup::SetSource(nullptr);
  const auto trigger = Read<ScenarioTrigger>(WaitFor(2));
  int fired = 0;
  trigger->AddOnTrigger([&fired] { ++fired; });
  trigger->Enable(nullptr);
  Seconds(3);
  EXPECT_EQ(fired, 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("never fires"), std::string::npos) << log.Errors()[0];
  // Cancelling has to work even though no wait was ever started.
  EXPECT_NO_THROW(trigger->Cancel());
}

TEST_F(ScenariosTest, ATriggerAmongTheStepsWaitsAndAnInterruptionCancelsIt) {
  StartDatabase({});
  const auto waiting = SequenceSSM::CreateAndRun({Read(WaitFor(1))});
  Seconds(0.5f);
  EXPECT_FALSE(waiting->IsFinished());
  Seconds(0.6f);
  EXPECT_TRUE(waiting->IsCompleted());

  // Both messages end the machine as failed but without an error, which sets a cancellation apart
  // from a broken step.
  for (const char* context : {"Cancel", "CompleteImmediately"}) {
    const auto cancelled = SequenceSSM::CreateAndRun({Read(WaitFor(1))});
    cancelled->Interrupt(context);
    EXPECT_TRUE(cancelled->IsFailed()) << context;
    EXPECT_FALSE(cancelled->HasError()) << context;
  }
  const auto& timers = timeSystem->GetTimers();
  EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [](const auto& timer) { return timer->IsActive(); }))
      << "the cancelled triggers leave no running timer";
  const auto waitingStep = SequenceSSM::CreateAndRun({Read(WaitFor(1))});
  waitingStep->Interrupt("Pause");
  // One error in total also shows that the two cancellations above logged nothing.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Шаг сценария WaitTrigger"), std::string::npos) << log.Errors()[0];
  EXPECT_FALSE(waitingStep->IsFinished()) << "an unknown message is only logged";
}

TEST_F(ScenariosTest, AChapterRunsItsStepsInOrderInItsPlace) {
  StartDatabase({});
  const auto chapter = Read(json{{"kind", "CompositeStep"}, {"name", "Chapter"}, {"steps", json::array({Say("one"), Say("two")})}});
  // No frame is run: these steps complete at once, and the chapter finishes its own two before
  // "three" is entered.
  SequenceSSM::CreateAndRun({chapter, Read(Say("three"))});
  EXPECT_EQ(Said(), (Texts{"one", "two", "three"}));
}

TEST_F(ScenariosTest, UnknownKindsAndStepsWhereATriggerBelongsAreLoggedWithTheFile) {
  StartDatabase({});
  EXPECT_FALSE(Read(json{{"kind", "Teleport"}}));
  // DebugMessageStep is a known kind but not a trigger, so the slot refuses it for a different
  // reason than the unknown kind above.
  EXPECT_FALSE(Read<ScenarioTrigger>(Say("not a trigger")));
  const auto errors = log.Errors();
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Unknown scenario step kind 'Teleport'"), std::string::npos) << errors[0];
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& line) { return line.find("does not fit here") != std::string::npos; }), 1);
  for (const auto& line : errors) EXPECT_NE(line.find("step.json"), std::string::npos) << line;
}

TEST_F(ScenariosTest, TheInGameTriggerFiresAtTheFirstInGameStateTheCurrentOneIncluded) {
  StartDatabase({});
  const auto session = ECF::CreateWithNewEntity<SessionController>(game);
  // The lambda holds the session, so it stays alive until the source is reset at the end of the
  // test.
  RunningSession::SetControllerSource([session] { return session; });
  const auto trigger = Read<ScenarioTrigger>(json{{"kind", "InGameTrigger"}});
  int fired = 0;
  trigger->AddOnTrigger([&fired] { ++fired; });
  trigger->Enable(nullptr);
  EXPECT_EQ(fired, 0);
  session->SetSessionState(SessionState::InGame);
  // Leaving and re-entering the game would bring the count to 2 if the trigger kept listening
  // after its first firing.
  session->SetSessionState(SessionState::None);
  session->SetSessionState(SessionState::InGame);
  EXPECT_EQ(fired, 1) << "only the first";
  const auto late = Read<ScenarioTrigger>(json{{"kind", "InGameTrigger"}});
  late->AddOnTrigger([&fired] { ++fired; });
  late->Enable(nullptr);
  EXPECT_EQ(fired, 2) << "already in game: at once";
  RunningSession::SetControllerSource(nullptr);
}

TEST_F(ScenariosTest, ALoadedFinishedScenarioRemovesItselfAndTheStatusIsOneInt32) {
  StartDatabase({ScenarioBlueprint("Done", 0, json::array({Instant}), json::array({Say("again")}))});
  const auto scenario = NewScenario("Done");
  // Stands for a scenario loaded from a save: the status is set on the component before Enable,
  // which then has to remove the scenario without running its step.
  scenario->GetEntity()->Get<ScenarioStatusComponent>()->status = ScenarioStatus::Finished;
  scenario->Enable();
  EXPECT_FALSE(ScenarioOf("Done"));
  EXPECT_TRUE(Said().empty());

  ScenarioStatusComponent status;
  status.status = ScenarioStatus::InProgress;
  // Pins the saved form; a different field width or a renumbered status would change these bytes
  // and make older saves unreadable or wrong.
  EXPECT_EQ(testsupport::RecordBytes(status), (testsupport::Bytes{0x27, 0x4E, 0x04, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace core::testing
