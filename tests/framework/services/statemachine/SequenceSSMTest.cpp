/*
 * Checks the order in which SequenceSSM runs its states and how it reports the end. A table of
 * small sequences covers completion, failure, replacement, pushing and SetNextState; separate
 * tests cover restarts, late reports, interruption, lifetime and misuse. The states call back into
 * the machine from inside Enter, so a whole sequence usually runs within one Start call, and
 * callbacks and subscriptions must be in place before it. The journal records entries in order,
 * and the callback and the OnStatesFinished event are counted separately. The last test pins the
 * texts and codes of AppError.
 */
#include "framework/services/statemachine/SequenceSSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/EmptyState.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/services/statemachine/ScriptedStates.h"

namespace core::testing {
namespace {

using States = std::vector<StackStatePtr>;

// One sequence and its expected outcome. The states come from a function because they keep a
// reference to the journal, which is created afresh in each test.
struct SequenceCase {
  std::string name;
  std::function<States(Journal&)> states;
  Journal expected;
  bool completed;
  // Empty means that the machine must have no error. It is independent of completed, since a state
  // can fail without giving one.
  std::optional<AppErrors> errorCode;
};

// Shortens the table entries that need their own script; the states built here report only what
// that script tells them to.
std::shared_ptr<ScriptedState> Scripted(std::string name, Journal& journal, ScriptedState::Script script) {
  return std::make_shared<ScriptedState>(std::move(name), journal, std::move(script));
}

// The table is a local static, so it is built on the first call and does not depend on the order
// in which globals are initialised.
const std::vector<SequenceCase>& SequenceCases() {
  static const std::vector<SequenceCase> cases = {
      {"RunsInOrder",
       [](Journal& j) { return States{Completing("A", j), Completing("B", j), Completing("C", j)}; },
       {"A", "B", "C"}, true, std::nullopt},
      {"NoStatesCompletesAtOnce", [](Journal&) { return States{}; }, {}, true, std::nullopt},
      {"FailureWithErrorDropsTheRest",
       [](Journal& j) {
         // B fails while C is still waiting. The journal ends at "B", which shows that C is
         // dropped rather than run after the failure.
         return States{Completing("A", j), Scripted("B", j, [](ScriptedState& self, const StackStateMachinePtr& m) {
                         m->StateFailed(self, AppError::Create(AppErrors::NoEntityWithType, "SessionController, Game"));
                       }),
                       Completing("C", j)};
       },
       {"A", "B"}, false, AppErrors::NoEntityWithType},
      {"FailureWithoutError",
       [](Journal& j) {
         // Fails with no error argument: the machine is failed, HasError stays false and B is not
         // entered.
         return States{Scripted("A", j, [](ScriptedState& self, const StackStateMachinePtr& m) { m->StateFailed(self); }),
                       Completing("B", j)};
       },
       {"A"}, false, std::nullopt},
      {"ReplaceWithSeveralInsideEnter",
       [](Journal& j) {
         // X and Y take the place of A and run before B. A is gone from the sequence, so there is
         // no "A#2" in the journal.
         return States{Scripted("A", j,
                                [&j](ScriptedState&, const StackStateMachinePtr& m) {
                                  m->ReplaceState(States{Completing("X", j), Completing("Y", j)});
                                }),
                       Completing("B", j)};
       },
       {"A", "X", "Y", "B"}, true, std::nullopt},
      {"ReplaceWithOneInsideEnter",
       [](Journal& j) {
         // Uses the overload that takes a single state; the rest of the sequence must survive it
         // just as with a list.
         return States{Scripted("A", j, [&j](ScriptedState&, const StackStateMachinePtr& m) { m->ReplaceState(Completing("X", j)); }),
                       Completing("B", j)};
       },
       {"A", "X", "B"}, true, std::nullopt},
      {"PushedSubSequenceReentersTheParent",
       [](Journal& j) {
         // On entry 1, A pushes X and Y, which run on top of it. When Y completes, A is entered
         // again with entries == 2, completes, and B follows. Without the check on entries, A
         // would push new states on each entry and the sequence would not end.
         return States{Scripted("A", j,
                                [&j](ScriptedState& self, const StackStateMachinePtr& m) {
                                  if (self.entries == 1)
                                    m->PushStates(States{Completing("X", j), Completing("Y", j)});
                                  else
                                    m->StateCompleted(self);
                                }),
                       Completing("B", j)};
       },
       {"A", "X", "Y", "A#2", "B"}, true, std::nullopt},
      {"PushedStateReentersTheParent",
       [](Journal& j) {
         // The same return to the parent through the overload for one state. A is also the last
         // state here, so its second entry finishes the machine.
         return States{Scripted("A", j, [&j](ScriptedState& self, const StackStateMachinePtr& m) {
           if (self.entries == 1)
             m->PushState(Completing("X", j));
           else
             m->StateCompleted(self);
         })};
       },
       {"A", "X", "A#2"}, true, std::nullopt},
      {"SetNextStateRunsAfterTheCurrentCompletes",
       [](Journal& j) {
         // SetNextState only queues P. The "A set next" line lands before "P", which proves that P
         // waits for A to complete, and P still runs ahead of B.
         return States{Scripted("A", j,
                                [&j](ScriptedState& self, const StackStateMachinePtr& m) {
                                  m->SetNextState(Completing("P", j));
                                  j.push_back("A set next");
                                  m->StateCompleted(self);
                                }),
                       Completing("B", j)};
       },
       {"A", "A set next", "P", "B"}, true, std::nullopt},
      {"ReplaceWithNothingGoesOn",
       [](Journal& j) {
         // Replacing with an empty list removes A and moves on, so it has the effect of completing
         // A.
         return States{Scripted("A", j, [](ScriptedState&, const StackStateMachinePtr& m) { m->ReplaceState(States{}); }),
                       Completing("B", j)};
       },
       {"A", "B"}, true, std::nullopt},
      {"ReplaceTheLastWithNothingCompletes",
       [](Journal& j) { return States{Scripted("A", j, [](ScriptedState&, const StackStateMachinePtr& m) { m->ReplaceState(States{}); })}; },
       {"A"}, true, std::nullopt},
      {"PushingNothingDoesNotReenter",
       [](Journal& j) {
         // Pushing an empty list puts nothing on top of A. Had the machine treated it as a
         // finished sub-sequence, the journal would contain "A#2".
         return States{Scripted("A", j,
                                [](ScriptedState& self, const StackStateMachinePtr& m) {
                                  m->PushStates(States{});
                                  m->StateCompleted(self);
                                }),
                       Completing("B", j)};
       },
       {"A", "B"}, true, std::nullopt},
      {"FailureInsideASubSequenceFailsTheMachine",
       [](Journal& j) {
         // The failure of X is not handed back to A. The whole machine fails, so neither "A#2" nor
         // "B" appears, and the error made by AppError::Message carries the code Unknown.
         return States{Scripted("A", j,
                                [&j](ScriptedState&, const StackStateMachinePtr& m) {
                                  m->PushState(Scripted("X", j, [](ScriptedState& self, const StackStateMachinePtr& m2) {
                                    m2->StateFailed(self, AppError::Message("broken"));
                                  }));
                                }),
                       Completing("B", j)};
       },
       {"A", "X"}, false, AppErrors::Unknown},
  };
  return cases;
}

class SequenceTable : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTable, RunsAndReportsOnce) {
  const SequenceCase& sequence = GetParam();
  Journal journal;
  int callbacks = 0;
  std::vector<ProcessArgs> reports;
  bool completedSeenByCallback = false;

  SequenceSSMPtr machine = SequenceSSM::Create();
  // Set before Start because these sequences finish inside it. The callback also stores
  // IsCompleted, to show that the result is already settled when the callback runs.
  machine->SetCallback([&](const StackStateMachinePtr& finished) {
    ++callbacks;
    completedSeenByCallback = finished->IsCompleted();
    EXPECT_TRUE(reports.empty()) << "the callback runs before the event";
  });
  platform::Disposable subscription = machine->OnStatesFinished().Subscribe([&](const ProcessArgs& args) { reports.push_back(args); });
  // The states are pushed in one list before the start, so nothing is entered until Start runs.
  machine->PushStates(sequence.states(journal));
  machine->Start();

  EXPECT_EQ(journal, sequence.expected);
  EXPECT_TRUE(machine->IsFinished());
  EXPECT_EQ(machine->IsCompleted(), sequence.completed);
  EXPECT_EQ(machine->IsFailed(), !sequence.completed);
  EXPECT_EQ(completedSeenByCallback, sequence.completed);
  // Exactly one callback and one event per run, whether the sequence completed or failed.
  EXPECT_EQ(callbacks, 1);
  // An ASSERT, since the next lines index reports[0].
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].success, sequence.completed);
  // The event's message is empty even when the machine failed with an error. The details are read
  // from Error() instead.
  EXPECT_EQ(reports[0].Message(), "");
  EXPECT_EQ(machine->HasError(), sequence.errorCode.has_value());
  if (sequence.errorCode) {
    EXPECT_EQ(machine->Error()->code, *sequence.errorCode);
  }
  EXPECT_EQ(machine->CurrentState(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Machine, SequenceTable, ::testing::ValuesIn(SequenceCases()),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// A does not complete, so the machine stays open after Start. Pushing X then enters it at once on
// top of A, and when X completes A is entered again as "A#2". The second Start adds nothing to the
// journal.
TEST(SequenceSSMTest, StatesPushedBeforeStartWaitAndLaterOnesRunAtOnce) {
  Journal journal;
  SequenceSSMPtr machine = SequenceSSM::Create();
  machine->PushState(Waiting("A", journal));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine->CurrentState(), nullptr) << "not started";
  machine->Start();
  EXPECT_EQ(journal, (Journal{"A"}));
  machine->PushState(Completing("X", journal));
  EXPECT_EQ(journal, (Journal{"A", "X", "A#2"}));
  machine->Start();
  EXPECT_EQ(journal, (Journal{"A", "X", "A#2"})) << "a started machine is not restarted";
  EXPECT_FALSE(machine->IsFinished());
}

// With no states, Start finishes the machine and leaves it not started, so a second Start goes
// through the finish again. The event is sent both times, but the callback is used up by the
// first.
TEST(SequenceSSMTest, StartingAnEmptyMachineTwiceFinishesItTwiceButCallsBackOnce) {
  int callbacks = 0;
  int reports = 0;
  SequenceSSMPtr machine = SequenceSSM::Create();
  machine->SetCallback([&](const StackStateMachinePtr&) { ++callbacks; });
  platform::Disposable subscription = machine->OnStatesFinished().Subscribe([&](const ProcessArgs&) { ++reports; });
  machine->Start();
  machine->Start();
  EXPECT_FALSE(machine->IsStarted());
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(reports, 2);
}

TEST(SequenceSSMTest, AReportFromAStateThatIsNotCurrentIsLoggedAndIgnored) {
  platform::LogCapture log;
  Journal journal;
  auto first = Completing("A", journal);
  auto second = Waiting("B", journal);
  // A completes on entry, so by the time CreateAndRun returns B is current and waiting, and
  // reports from A are out of date.
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({first, second});
  machine->StateCompleted(*first);
  // The late failure must not leak into the machine: it logs the same text as a late completion,
  // and the machine stays unfinished with B current.
  machine->StateFailed(*first, AppError::Message("late"));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"core::SequenceSSM Завершился A, активен B",
                                                    "core::SequenceSSM Завершился A, активен B"}));
  EXPECT_FALSE(machine->IsFinished());
  EXPECT_EQ(machine->CurrentState(), second);

  log.Clear();
  machine->StateCompleted(*second);
  // The first call finishes the machine, so the second finds no current state. The logged text
  // then ends with an empty name after "активен ".
  machine->StateCompleted(*second);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"core::SequenceSSM Завершился B, активен "}));
  EXPECT_TRUE(machine->IsCompleted());
}

// Before the start there is no running state to cancel, so even the Cancel context ends the
// machine as completed. A is never entered.
TEST(SequenceSSMTest, InterruptCompletesAMachineNotStartedAndLeavesAFinishedOneAlone) {
  int callbacks = 0;
  int reports = 0;
  SequenceSSMPtr machine = SequenceSSM::Create();
  machine->SetCallback([&](const StackStateMachinePtr&) { ++callbacks; });
  platform::Disposable subscription = machine->OnStatesFinished().Subscribe([&](const ProcessArgs& args) {
    ++reports;
    EXPECT_TRUE(args.success);
  });
  Journal journal;
  machine->PushState(Waiting("A", journal));
  machine->Interrupt("Cancel");
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_TRUE(journal.empty());
  // The machine is already finished, so this message is ignored and both counters stay at 1.
  machine->Interrupt("Cancel");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(reports, 1);
}

// The context is passed to HandleMessage of the current state unchanged. ScriptedState only writes
// it down, so the machine goes on.
TEST(SequenceSSMTest, InterruptReachesTheRunningState) {
  Journal journal;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({Waiting("A", journal)});
  machine->Interrupt("Pause");
  EXPECT_EQ(journal, (Journal{"A", "A heard Pause"}));
}

TEST(SequenceSSMTest, ACallbackMayDropTheLastReferenceToTheMachine) {
  Journal journal;
  auto waiting = Waiting("A", journal);
  SequenceSSMPtr holder = SequenceSSM::Create();
  // Watches the machine without owning it, so the test can tell whether it was destroyed once the
  // holder let go.
  std::weak_ptr<SequenceSSM> watcher = holder;
  bool reported = false;
  // The callback clears the only shared pointer the test holds, in the middle of the machine's own
  // finishing code. The event is sent after this point, so the machine must keep itself alive
  // until then.
  holder->SetCallback([&holder](const StackStateMachinePtr&) { holder.reset(); });
  platform::Disposable subscription = holder->OnStatesFinished().Subscribe([&](const ProcessArgs&) { reported = true; });
  holder->PushStates({waiting, Completing("B", journal)});
  holder->Start();
  // Reported through a plain pointer: nothing but the machine itself keeps it alive during the call.
  IStackStateMachine* machine = holder.get();
  // Completing A enters B, which completes at once and ends the sequence, so the callback and the
  // event both run inside this one call.
  machine->StateCompleted(*waiting);
  EXPECT_EQ(holder, nullptr);
  EXPECT_TRUE(reported) << "the event still goes out after the callback dropped the machine";
  // The machine's hold on itself lasts no longer than the call. A lasting one would be a cycle
  // that keeps the machine from being destroyed.
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(journal, (Journal{"A", "B"}));
}

TEST(SequenceSSMTest, AStateMayReplaceItselfWhenItIsTheLastReferenceToItself) {
  Journal journal;
  SequenceSSMPtr machine = SequenceSSM::Create();
  // The state is passed as a temporary and the test keeps no pointer to it, so after ReplaceState
  // only the machine can keep the running script and its name alive.
  machine->PushState(std::make_shared<ScriptedState>("A", journal, [&journal](ScriptedState& self, const StackStateMachinePtr& m) {
    m->ReplaceState(Completing("X", journal));
    // Still alive: the machine holds the state it entered for the whole call.
    journal.push_back(self.name + " after replace");
  }));
  machine->Start();
  // X is entered inside ReplaceState, before control returns to A's script, which is why "X" comes
  // before "A after replace".
  EXPECT_EQ(journal, (Journal{"A", "X", "A after replace"}));
  EXPECT_TRUE(machine->IsCompleted());
}

// Neither kind of state waits for a message, so all three run within CreateAndRun. The count of 2
// shows that the EmptyState between the actions does not stop the second one.
TEST(SequenceSSMTest, ActionAndEmptyStatesComplete) {
  int actions = 0;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun(
      {std::make_shared<ActionState>([&] { ++actions; }), std::make_shared<EmptyState>(),
       std::make_shared<ActionState>([&] { ++actions; })});
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(machine->IsCompleted());
}

TEST(SequenceSSMTest, CreateAndRunWithACallbackSetsItBeforeTheStatesRun) {
  bool called = false;
  // The sequence ends before CreateAndRun returns, so a callback set afterwards would come too
  // late. It uses its argument because the variable machine is not yet assigned.
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun([&](const StackStateMachinePtr& m) { called = m->IsCompleted(); },
                                                     {std::make_shared<EmptyState>()});
  EXPECT_TRUE(called);
  machine->Unsubscribe();
}

TEST(SequenceSSMTest, MisuseRaises) {
  // This machine has no states and was not started, so there is no current state for SetNextState
  // or ReplaceState to act on. A null state or a null entity is a bad argument and raises a
  // different exception type.
  SequenceSSMPtr machine = SequenceSSM::Create();
  EXPECT_THROW(machine->PushState(nullptr), platform::ArgumentException);
  EXPECT_THROW(machine->SetNextState(std::make_shared<EmptyState>()), platform::InvalidOperationException);
  EXPECT_THROW(machine->ReplaceState(std::make_shared<EmptyState>()), platform::InvalidOperationException);
  EXPECT_THROW(SequenceSSM::Create(nullptr), platform::ArgumentException);
}

// Pins texts and numbers that other code may compare or show, so a changed wording or enum value
// fails here.
TEST(AppErrorTest, FactoriesCarryTheFixedTexts) {
  EXPECT_EQ(AppError::NoSaveAtPath("/Saves/autosave.sav").message, "Нет сейва в /Saves/autosave.sav");
  // The first argument is the current version and the second is that of the save. Swapping them
  // would still compile, and this text is what reveals it.
  EXPECT_EQ(AppError::IncompatibleSave(10203, 10300).message, "Current v10203; Save v10300");
  EXPECT_EQ(AppError::NoEntityWithType("SessionController", "Game").message, "SessionController, Game");
  EXPECT_EQ(AppError::NoEntityWithType("SessionController", "Game").code, AppErrors::NoEntityWithType);
  EXPECT_EQ(AppError::InEditorOnly().message, "Нет GameState, нельзя сохраниться");
  EXPECT_EQ(AppError::SaveDeserialization().code, AppErrors::SaveDeserializationException);
  const AppError free = AppError::Message("text");
  EXPECT_EQ(free.code, AppErrors::Unknown);
  EXPECT_EQ(free.innerException, nullptr);
  EXPECT_EQ(static_cast<int>(AppErrors::InEditorOnly), 550);
  EXPECT_EQ(static_cast<int>(AppErrors::ObsoleteVersion), 301);
  EXPECT_EQ(AppError::Create(AppErrors::NoInternet, "x").ToString(), "NoInternet: x");
}

}  // namespace
}  // namespace core::testing
