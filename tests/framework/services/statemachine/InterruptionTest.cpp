/*
 * Drives states through a SequenceSSM and checks what an interruption context does to them, both
 * as a message sent to a running state and as a mark found on the machine's entity at entry. Probe
 * states write to a journal or bump a counter, LogCapture collects error texts, and the tests
 * compare these with the machine's finished, completed and failed flags. The mark is an
 * InterruptionComponent on the entity, so it has to be set before Start to affect entry. A
 * requested pause is carried out between states: the running state finishes first, then the next
 * one is held until Resume.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/statemachine/InternalState.h"
#include "framework/services/statemachine/PauseState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/services/statemachine/ScriptedStates.h"

namespace core::testing {

// Named outside the anonymous namespace, so the log texts name it plainly.
class IdleInstant final : public InstantState {
 public:
  // Reports nothing to the machine, so the state stays current after entry and is still there to
  // receive a message.
  void Enter(const StackStateMachinePtr&) override {}
};

// Counts Cancel calls in an int owned by the test, because the machine holds the state and the
// test keeps no pointer to it.
class ProbeInternal final : public InternalState<int> {
 public:
  explicit ProbeInternal(int& cancels) : InternalState<int>(0), cancels(cancels) {}
  void Enter(const StackStateMachinePtr&) override {}
  void Cancel() override { ++cancels; }

 private:
  // Held by reference, so the counter must outlive the machine that owns this state.
  int& cancels;
};

namespace {

// Replaces a mark that is already there. Call it before Start when the context should decide how
// the first state begins.
void SetContext(const SequenceSSMPtr& machine, const std::string& context) {
  machine->GetEntity()->AddOrReplace(std::make_shared<InterruptionComponent>(context));
}

// Returns "(none)" when the entity has no mark, which lets a test tell a missing component from
// one with an empty context.
std::string ContextOf(const SequenceSSMPtr& machine) {
  const auto interruption = machine->GetEntity()->Get<InterruptionComponent>();
  return interruption ? interruption->interruptionContext : "(none)";
}

// One message sent to a running state, with the journal, machine flags and log expected
// afterwards. The value of completed is compared only when finished is true.
struct MessageCase {
  std::string context;
  Journal expected;
  bool finished;
  bool completed;
  // The word "entity" stands for the long text that contains the entity's own string. That string
  // is known only once the machine exists, so the test builds the full text later.
  std::vector<std::string> errors;
};

class RunningMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(RunningMessages, ReachTheirOperation) {
  const MessageCase& message = GetParam();
  platform::LogCapture log;
  Journal journal;
  // CreateAndRun enters the state before returning, so "P perform" heads the journal in each case
  // before the message is sent.
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({std::make_shared<ProbeInterruptible>("P", journal)});
  machine->Interrupt(message.context);
  EXPECT_EQ(journal, message.expected);
  EXPECT_EQ(machine->IsFinished(), message.finished);
  if (message.finished) {
    EXPECT_EQ(machine->IsCompleted(), message.completed);
  }
  EXPECT_FALSE(machine->HasError());
  std::vector<std::string> expectedErrors;
  // Translates "entity" into the full text and passes other entries through. With an empty list
  // the loop adds nothing, and the log must then be empty too.
  for (const std::string& error : message.errors)
    expectedErrors.push_back(error == "entity" ? "Стейт core::testing::ProbeInterruptible, в стейт-машине " +
                                                     machine->GetEntity()->ToString() +
                                                     " получил сообщение с контекстом Bogus, которое не может быть обработано"
                                               : error);
  EXPECT_EQ(log.Errors(), expectedErrors);
}

// The context doubles as the test name, so it must be unique in the list and made of characters
// that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Interruptible, RunningMessages,
    ::testing::Values(MessageCase{"CompleteImmediately", {"P perform", "P interrupt"}, true, true, {}},
                      MessageCase{"Cancel", {"P perform", "P cancel"}, true, false, {}},
                      MessageCase{"Resume", {"P perform"}, false, false, {"[P] – не реализовано снятие с паузы"}},
                      MessageCase{"Bogus", {"P perform"}, false, false, {"entity"}}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.context; });

// One mark present at entry and its expected outcome. An empty context means that no component is
// added at all, which is a different case from a component holding some text.
struct EntryCase {
  std::string name;
  std::optional<std::string> context;
  Journal expected;
  bool finished;
  bool completed;
  std::vector<std::string> errors;
};

class EntryContexts : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryContexts, DecideHowTheStateStarts) {
  const EntryCase& entry = GetParam();
  platform::LogCapture log;
  Journal journal;
  SequenceSSMPtr machine = SequenceSSM::Create();
  // The mark goes in before Start, since the state reads it on entry. Setting it afterwards would
  // test a plain start.
  if (entry.context) SetContext(machine, *entry.context);
  // Two states show how far the mark reaches. Under CompleteImmediately it still holds for Q, so
  // both complete on start; under Cancel the failure of P ends the sequence and Q is not entered.
  machine->PushStates({std::make_shared<ProbeInterruptible>("P", journal), std::make_shared<ProbeInterruptible>("Q", journal)});
  machine->Start();
  EXPECT_EQ(journal, entry.expected);
  EXPECT_EQ(machine->IsFinished(), entry.finished);
  if (entry.finished) {
    EXPECT_EQ(machine->IsCompleted(), entry.completed);
  }
  EXPECT_EQ(log.Errors(), entry.errors);
}

// Resume at entry acts like having no mark: P performs and waits. Pause at entry runs no
// operation, logs one error and leaves the machine unfinished.
INSTANTIATE_TEST_SUITE_P(
    Interruptible, EntryContexts,
    ::testing::Values(
        EntryCase{"NoComponent", std::nullopt, {"P perform"}, false, false, {}},
        EntryCase{"Resume", "Resume", {"P perform"}, false, false, {}},
        EntryCase{"CompleteImmediately", "CompleteImmediately", {"P complete on start", "Q complete on start"}, true, true, {}},
        EntryCase{"Cancel", "Cancel", {"P cancel"}, true, false, {}},
        EntryCase{"Pause",
                  "Pause",
                  {},
                  false,
                  false,
                  {"Входим в прерываемый в стейт [P] с контекстом прерывания [Pause], нет обработчика"}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(PauseTest, PauseLetsTheStateFinishThenHoldsTheSequenceUntilResume) {
  Journal journal;
  // Kept in a variable because the test must call Finish on it later, while the machine is paused
  // or running.
  auto first = std::make_shared<ProbeInterruptible>("P", journal);
  // An entity in a live world, so that the change of its mark can be heard.
  auto game = std::make_shared<Dimension>(DimensionName::Game);
  DimensionsUtility::SetSource(DimensionName::Game, [game] { return game; });
  auto entity = std::make_shared<Entity>();
  game->AddEntity(entity);
  SequenceSSMPtr machine = SequenceSSM::Create(entity);
  int changes = 0;
  // Counts changes of the mark from here on, so it is set up before the states run. The expected
  // total is two: one for Pause and one for Resume.
  platform::Disposable subscription =
      EcsReactiveExtensions::OnChanged<InterruptionComponent>(*machine->GetEntity(), TypeAlias::InterruptionComponent)
          .Subscribe([&](const Changed<InterruptionComponent>&) { ++changes; });
  machine->PushStates({first, std::make_shared<ProbeInterruptible>("Q", journal)});
  machine->Start();

  // The request is only remembered at this point. P is neither stopped nor told to run another
  // operation, and the entity still carries no mark.
  machine->Interrupt("Pause");
  EXPECT_EQ(journal, (Journal{"P perform"}));
  EXPECT_EQ(ContextOf(machine), "(none)") << "the running state goes on";

  // Completion of P is the moment the pause takes hold: the mark appears and Q stays unentered.
  first->Finish();
  EXPECT_EQ(ContextOf(machine), "Pause");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(journal, (Journal{"P perform"})) << "the pause holds the next state";
  // A second Pause during the pause changes nothing. The counter confirms it, going from 1
  // straight to 2 when Resume arrives.
  machine->Interrupt("Pause");
  EXPECT_EQ(ContextOf(machine), "Pause");

  // Resume rewrites the mark before Q is entered, so Q finds "Resume" and performs normally
  // instead of meeting a leftover "Pause".
  machine->Interrupt("Resume");
  EXPECT_EQ(ContextOf(machine), "Resume");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(journal, (Journal{"P perform", "Q perform"}));
  // Listening ends before the entity is disabled, so the teardown cannot reach the counter. The
  // source lambda owns the dimension through its captured pointer, and clearing the sources comes
  // last.
  subscription->Dispose();
  entity->Disable();
  DimensionsUtility::ClearSources();
}

// A context that ends a pause, and whether the machine then counts as completed or failed.
struct PauseMessageCase {
  std::string context;
  bool completed;
};

class PauseMessages : public ::testing::TestWithParam<PauseMessageCase> {};

TEST_P(PauseMessages, EndThePause) {
  Journal journal;
  // PauseState is the single state here, so ending the pause also ends the machine, and the result
  // of the pause becomes the result of the machine.
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({std::make_shared<PauseState>()});
  EXPECT_EQ(ContextOf(machine), "Pause");
  machine->Interrupt(GetParam().context);
  EXPECT_TRUE(machine->IsFinished());
  EXPECT_EQ(machine->IsCompleted(), GetParam().completed);
  // Cancel gives a failure without an error object, so a failed machine does not imply that
  // HasError is true.
  EXPECT_FALSE(machine->HasError());
  EXPECT_EQ(ContextOf(machine), "Pause") << "only Resume changes the mark";
}

INSTANTIATE_TEST_SUITE_P(Pause, PauseMessages,
                         ::testing::Values(PauseMessageCase{"CompleteImmediately", true}, PauseMessageCase{"Cancel", false}),
                         [](const ::testing::TestParamInfo<PauseMessageCase>& info) { return info.param.context; });

// The mark is present before entry, so PauseState completes inside Start. It leaves
// "CompleteImmediately" in place rather than writing "Pause" over it, and states further on would
// still see it.
TEST(PauseTest, EnteredUnderCompleteImmediatelyItDoesNotHold) {
  SequenceSSMPtr machine = SequenceSSM::Create();
  SetContext(machine, "CompleteImmediately");
  machine->PushState(std::make_shared<PauseState>());
  machine->Start();
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(ContextOf(machine), "CompleteImmediately");
}

// Even Cancel leaves an instant state running: one error is logged and the state remains current.
TEST(InstantStateTest, AMessageIsOnlyLogged) {
  platform::LogCapture log;
  auto idle = std::make_shared<IdleInstant>();
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({idle});
  machine->Interrupt("Cancel");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Стейт core::testing::IdleInstant в core::SequenceSSM, получено сообщение [Cancel], не может бытьобработано"}));
  EXPECT_EQ(machine->CurrentState(), idle);
}

TEST(InternalStateTest, CancelAndCompleteImmediatelyFailTheMachine) {
  // The loop variable is a std::string, which makes the concatenation with a literal in the
  // expected message below valid.
  for (const std::string context : {"Cancel", "CompleteImmediately"}) {
    int cancels = 0;
    SequenceSSMPtr machine = SequenceSSM::CreateAndRun({std::make_shared<ProbeInternal>(cancels)});
    machine->Interrupt(context);
    // Both contexts go through Cancel exactly once. CompleteImmediately is therefore not a success
    // for an internal state.
    EXPECT_EQ(cancels, 1);
    // These two are ASSERTs because the lines after them read through Error(), which needs an
    // error to be present.
    ASSERT_TRUE(machine->IsFailed());
    ASSERT_TRUE(machine->HasError());
    EXPECT_EQ(machine->Error()->code, AppErrors::Unknown);
    EXPECT_EQ(machine->Error()->message, "core::testing::ProbeInternal прерван с контекстом " + context);
  }
}

// Pause neither calls Cancel nor finishes the machine. The expected text includes the entity's
// string, so it is assembled after the machine has been created.
TEST(InternalStateTest, OtherMessagesAreLogged) {
  platform::LogCapture log;
  int cancels = 0;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({std::make_shared<ProbeInternal>(cancels)});
  machine->Interrupt("Pause");
  EXPECT_EQ(cancels, 0);
  EXPECT_FALSE(machine->IsFinished());
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Стейт core::testing::ProbeInternal, в стейт-машине " +
                                                    machine->GetEntity()->ToString() +
                                                    " получил сообщение с контекстом Pause, которое не может быть обработано"}));
}

}  // namespace
}  // namespace core::testing
