/*
 * Runs each kind of waiting state on a sequence machine and checks when it completes, how it
 * reacts to interruption and what it leaves behind. The parameterized EveryWait tests put all the
 * kinds through the same cancel and complete-immediately rules, and the tests after them cover
 * what is particular to one kind. Time moves just through Tick, and the time system starts with
 * game time paused, so a test that needs game time calls RunTime first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/waiting/AwaitState.h"
#include "framework/services/waiting/WaitForFramesState.h"
#include "framework/services/waiting/WaitState.h"
#include "framework/services/waiting/WaitTillObservableState.h"
#include "framework/services/waiting/WaitTimerState.h"
#include "platform/core/LogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "tests/framework/services/time/TimeWorld.h"

namespace core::testing {
namespace {

using WaitingStates = TimeWorld;

// Runs the state on a machine, with the entity's interruption context set first when given.
SequenceSSMPtr RunState(const StackStatePtr& state, const std::string& context = {}) {
  SequenceSSMPtr machine = SequenceSSM::Create();
  // Has to happen before Start, because the state looks for the context when it is entered.
  if (!context.empty()) machine->GetEntity()->AddOrReplace(std::make_shared<InterruptionComponent>(context));
  machine->PushState(state);
  machine->Start();
  return machine;
}

// One parameter of EveryWait. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores. A factory is kept instead of a state, so each run gets a
// fresh one.
struct WaitKind {
  std::string name;
  std::function<StackStatePtr()> make;
};

// Every waiting state, each long enough that it has not ended by itself within the test.
std::vector<WaitKind> WaitKinds() {
  // Static because the factories use it long after this function has returned. Nothing publishes
  // to it, so the two value waits cannot end by themselves.
  static platform::Subject<int> values;
  return {
      {"Frames", [] { return std::make_shared<WaitForFramesState>(50); }},
      {"EngineSeconds", [] { return std::make_shared<AwaitState>(50.0f); }},
      {"GameTime", [] { return std::make_shared<WaitState>(50.0f, false); }},
      {"RealTime", [] { return std::make_shared<WaitState>(50.0f, true); }},
      {"Timer", [] { return std::make_shared<WaitTimerState>(50.0f); }},
      {"Value", [] { return std::make_shared<WaitTillObservableState<int>>(values.AsObservable()); }},
      {"ExpectedValue",
       [] { return std::make_shared<WaitTillObservableState<int>>(values.AsObservable(), 7, [] { return 0; }); }},
  };
}

class EveryWait : public TimeWorld, public ::testing::WithParamInterface<WaitKind> {
 protected:
  void SetUp() override {
    TimeWorld::SetUp();
    // Without this, the game-time and timer waits would stand still, and the later ticks could not
    // show that a cancelled wait stays silent.
    timeSystem->RunTime();
  }
  // Splits the time evenly over the frames: 60 seconds in 60 frames is one second each, beyond
  // both the 50 frames and the 50 seconds of the longest waits.
  void TickFor(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) Tick(seconds / static_cast<float>(frames));
  }
};

// Cancel ends the machine as failed but without an error, which keeps a deliberate stop apart from
// an exception. The 60 seconds that follow pass the natural end of each timed wait, so a
// subscription left behind would show up in after.
TEST_P(EveryWait, CancelledWhileWaitingFailsAndNothingLateArrives) {
  int after = 0;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({GetParam().make(), std::make_shared<ActionState>([&] { ++after; })});
  Tick(0.1f);
  EXPECT_FALSE(machine->IsFinished());
  machine->Interrupt("Cancel");
  EXPECT_TRUE(machine->IsFailed());
  EXPECT_FALSE(machine->HasError());
  TickFor(60.0f, 60);
  EXPECT_EQ(after, 0) << "later states never run";
}

// The next state runs inside the Interrupt call, with no frame in between. The log is captured
// from there on, so it holds just what a wait finishing a second time would report.
TEST_P(EveryWait, CompletedImmediatelyGoesOnAtOnceAndOnlyOnce) {
  int after = 0;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun({GetParam().make(), std::make_shared<ActionState>([&] { ++after; })});
  machine->Interrupt("CompleteImmediately");
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(after, 1);
  platform::LogCapture log;
  TickFor(60.0f, 60);
  EXPECT_TRUE(log.Errors().empty()) << "the wait does not report a second time";
}

// A context that is already on the entity settles the wait during Start, before it can register a
// timer.
TEST_P(EveryWait, EntryContextsDecideAtOnce) {
  EXPECT_TRUE(RunState(GetParam().make(), "Cancel")->IsFailed());
  EXPECT_TRUE(RunState(GetParam().make(), "CompleteImmediately")->IsCompleted());
  EXPECT_EQ(timeSystem->GetTimers().size(), 0u) << "a wait decided at entry leaves no timer";
}

INSTANTIATE_TEST_SUITE_P(Waiting, EveryWait, ::testing::ValuesIn(WaitKinds()),
                         [](const ::testing::TestParamInfo<WaitKind>& info) { return info.param.name; });

// The frame of entry does not count: after four ticks the wait is still open, and the fifth
// completes it.
TEST_F(WaitingStates, FramesCompleteOnTheFifthFrameAfterEntry) {
  SequenceSSMPtr machine = RunState(std::make_shared<WaitForFramesState>(5));
  for (int frame = 1; frame < 5; ++frame) {
    Tick(0.01f);
    EXPECT_FALSE(machine->IsFinished()) << "frame " << frame;
  }
  Tick(0.01f);
  EXPECT_TRUE(machine->IsCompleted());
}

// The returned machines are dropped at once, so whatever a wait is registered with has to keep its
// flow alive. Twelve ticks of 0.1 seconds give 1.2 seconds, a margin over the one-second wait that
// absorbs float rounding.
TEST_F(WaitingStates, AFlowNobodyKeepsStillFinishes) {
  int after = 0;
  SequenceSSM::CreateAndRun({std::make_shared<WaitForFramesState>(2), std::make_shared<ActionState>([&] { ++after; })});
  SequenceSSM::CreateAndRun({std::make_shared<WaitState>(1.0f, true), std::make_shared<ActionState>([&] { ++after; })});
  for (int i = 0; i < 12; ++i) Tick(0.1f);
  EXPECT_EQ(after, 2);
}

// Just weak pointers are held here, so they show who else owns the machines. Game time is paused,
// so neither wait ends during the two seconds.
TEST_F(WaitingStates, AnAbandonedWaitFreesItsRunWithWhatItWaitsOn) {
  std::weak_ptr<SequenceSSM> machine = SequenceSSM::CreateAndRun({std::make_shared<WaitState>(1.0f, false)});
  std::weak_ptr<SequenceSSM> timed = SequenceSSM::CreateAndRun({std::make_shared<WaitTimerState>(1.0f)});
  Tick(2.0f);
  EXPECT_FALSE(machine.expired()) << "the time system keeps the paused wait";
  EXPECT_FALSE(timed.expired());
  // Disabling the time system releases the WaitState. The timer wait lives on until the time
  // system and its dimension are gone as well. Resetting the members is enough for that, since the
  // fixture's lookup sources capture the fixture and hold no copies.
  timeSystem->Disable();
  EXPECT_TRUE(machine.expired());
  timeSystem.reset();
  gameTemp = nullptr;
  EXPECT_TRUE(timed.expired());
}

TEST_F(WaitingStates, EngineSecondsFollowScaledTime) {
  SequenceSSMPtr machine = RunState(std::make_shared<AwaitState>(1.0f));
  Tick(0.6f);
  EXPECT_FALSE(machine->IsFinished());
  Tick(0.6f);
  EXPECT_TRUE(machine->IsCompleted());
}

TEST_F(WaitingStates, GameTimeWaitsStandStillWhilePausedAndRealTimeOnesDoNot) {
  SequenceSSMPtr game = RunState(std::make_shared<WaitState>(1500));
  SequenceSSMPtr real = RunState(std::make_shared<WaitState>(1.5f, true));
  for (int i = 0; i < 20; ++i) Tick(0.1f);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_TRUE(real->IsCompleted());
  EXPECT_EQ(timeSystem->UpdatablesCount(true), 0u) << "a finished wait leaves the time system";

  timeSystem->RunTime();
  Tick(1.49f);
  EXPECT_FALSE(game->IsFinished());
  Tick(0.02f);
  EXPECT_TRUE(game->IsCompleted()) << "an overshooting last update completes";
  EXPECT_EQ(timeSystem->UpdatablesCount(false), 0u);
}

// The receiver gets the timer while the state is being entered, so it is set as soon as RunState
// returns.
TEST_F(WaitingStates, TimerWaitsCompleteWhenTheTimerFiresAndTellTheReceiver) {
  class Receiver final : public ITimerSetCallbackReceiver {
   public:
    void OnTimerSet(const SimpleTimerPtr& timer) override { received = timer; }
    SimpleTimerPtr received;
  };
  auto receiver = std::make_shared<Receiver>();
  auto state = std::make_shared<WaitTimerState>(2.0f, receiver);
  SequenceSSMPtr machine = RunState(state);
  ASSERT_NE(receiver->received, nullptr);
  EXPECT_EQ(receiver->received, state->Timer());
  Tick(3.0f);
  EXPECT_FALSE(machine->IsFinished()) << "paused game time holds timers";
  timeSystem->RunTime();
  // The three seconds that went by during the pause count: the first frame after RunTime fires the
  // two-second timer, even though the frame itself is zero seconds long.
  Tick(0.0f);
  EXPECT_TRUE(machine->IsCompleted());

  auto interrupted = std::make_shared<WaitTimerState>(2.0f);
  SequenceSSMPtr other = RunState(interrupted);
  other->Interrupt("Cancel");
  // Interrupting the machine also cancels the timer, so it cannot fire later for a flow that has
  // ended.
  EXPECT_EQ(interrupted->Timer()->State(), SimpleTimerState::Canceled);
}

// With an expected value, the selector is asked at entry and other values are passed over: 4
// leaves the wait open and 5 ends it. Without one, the first value ends it whatever it is, even 0,
// and a later value finds the wait already finished and logs nothing.
TEST_F(WaitingStates, ValueWaitsCompleteOnTheFirstFittingValue) {
  platform::ReactiveProperty<int> level(3);
  auto expectingFive = [&] {
    return std::make_shared<WaitTillObservableState<int>>(level.AsObservable(), 5, [&] { return level.Value(); });
  };
  SequenceSSMPtr already = RunState(std::make_shared<WaitTillObservableState<int>>(level.AsObservable(), 3, [&] { return level.Value(); }));
  EXPECT_TRUE(already->IsCompleted()) << "the selector gives the expected value at entry";

  SequenceSSMPtr waiting = RunState(expectingFive());
  level.SetValue(4);
  EXPECT_FALSE(waiting->IsFinished());
  level.SetValue(5);
  EXPECT_TRUE(waiting->IsCompleted());

  platform::Subject<int> values;
  SequenceSSMPtr any = RunState(std::make_shared<WaitTillObservableState<int>>(values.AsObservable()));
  values.OnNext(0);
  EXPECT_TRUE(any->IsCompleted());
  platform::LogCapture log;
  values.OnNext(1);
  EXPECT_TRUE(log.Empty());
}

// The lookup happens when the state is entered, so the exception comes out of Start and not out of
// the state's constructor.
TEST_F(WaitingStates, WaitsOnTheTimeSystemNeedARunningGame) {
  TimeSystemLookup::SetSource(nullptr);
  EXPECT_THROW(RunState(std::make_shared<WaitState>(1.0f, false)), platform::InvalidOperationException);
  EXPECT_THROW(RunState(std::make_shared<WaitTimerState>(1.0f)), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core::testing
