/*
 * Drives a TimeSystem frame by frame with Tick and checks who gets called, with which delta and in
 * what order. Two flows of time run side by side: real-time subscribers get each frame's delta,
 * while game-time subscribers get 0 until RunTime. Timers take their finish from the server clock,
 * which moves even during a pause, but they fire only while game time runs. Many tests rely on
 * that gap to hold a timer overdue yet active. The last two tests check stored records and need no
 * world.
 */
#include "framework/services/time/TimeSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "framework/services/time/FixedTotalTimeWrapper.h"
#include "framework/services/time/TimeInfoExtensions.h"
#include "framework/services/time/TimeSystemSettings.h"
#include "framework/services/time/TimerClock.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/services/time/TimeWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Keeps the deltas it receives in call order, so a test can tell a frame with delta 0 from a frame
// that never arrived. The optional callback lets a test change the subscriber list in the middle
// of a walk.
class Recorder final : public IUpdatable {
 public:
  explicit Recorder(std::function<void(float)> onUpdate = nullptr) : onUpdate(std::move(onUpdate)) {}
  void OnUpdate(float delta) override {
    // Stored before the callback runs, so a recorder that removes itself still counts the frame in
    // which it did so.
    deltas.push_back(delta);
    if (onUpdate) onUpdate(delta);
  }
  std::vector<float> deltas;
  std::function<void(float)> onUpdate;
};

// Has no behaviour of its own; the tests need only distinct objects, because blockers are counted
// per object.
class Blocker final : public ITimeBlocker {};

struct FrameCase {
  std::string name;
  bool running;
  float delta;
};

class FrameDeltas : public TimeWorld, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameDeltas, RealTimeAlwaysTicksAndGameTimeOnlyWhileRunning) {
  const FrameCase& frame = GetParam();
  auto game = std::make_shared<Recorder>();
  auto real = std::make_shared<Recorder>();
  timeSystem->AddUpdatable(game, false);
  timeSystem->AddUpdatable(real, true);
  if (frame.running) timeSystem->RunTime();
  for (int i = 0; i < 3; ++i) Tick(frame.delta);
  // A paused game-time subscriber is still called once a frame, with 0. The expected list is
  // therefore three zeros, not an empty one.
  const float expectedGame = frame.running ? frame.delta : 0.0f;
  EXPECT_EQ(game->deltas, (std::vector<float>{expectedGame, expectedGame, expectedGame}));
  EXPECT_EQ(real->deltas, (std::vector<float>{frame.delta, frame.delta, frame.delta}));
  // DeltaTime follows game time, so it is 0 while paused even though real-time subscribers got the
  // full delta.
  EXPECT_EQ(timeSystem->DeltaTime(), expectedGame);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(TimeSystem, FrameDeltas,
                         ::testing::Values(FrameCase{"PausedShortFrames", false, 0.016f}, FrameCase{"PausedLongFrames", false, 1.0f},
                                           FrameCase{"RunningShortFrames", true, 0.016f}, FrameCase{"RunningLongFrames", true, 1.0f}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_F(TimeWorld, GameTimeStartsPausedAndTheCounterFeedsTheSystem) {
  EXPECT_FALSE(timeSystem->TimeIsRunning());
  EXPECT_EQ(counter->GetTimeSystem(), timeSystem);
  auto real = std::make_shared<Recorder>();
  timeSystem->AddUpdatable(real, true);
  // Adding the same object again has no effect; otherwise it would be called twice a frame and
  // record two deltas below.
  timeSystem->AddUpdatable(real, true);
  EXPECT_EQ(timeSystem->UpdatablesCount(true), 1u);
  Tick(0.5f);
  EXPECT_EQ(real->deltas, (std::vector<float>{0.5f}));
}

TEST_F(TimeWorld, BlockersPauseGameTimeUntilTheLastOneGoes) {
  auto first = std::make_shared<Blocker>();
  auto second = std::make_shared<Blocker>();
  timeSystem->RunTime();
  timeSystem->AddTimeBlocker(first);
  // A second add of the same blocker is ignored, so the single removal further down is enough to
  // release it.
  timeSystem->AddTimeBlocker(first);
  EXPECT_EQ(timeSystem->TimeBlockersCount(), 1u);
  EXPECT_FALSE(timeSystem->TimeIsRunning());
  timeSystem->AddTimeBlocker(second);
  timeSystem->RemoveTimeBlocker(first);
  EXPECT_FALSE(timeSystem->TimeIsRunning());
  timeSystem->RemoveTimeBlocker(second);
  EXPECT_TRUE(timeSystem->TimeIsRunning());

  timeSystem->PauseTime();
  EXPECT_FALSE(timeSystem->TimeIsRunning());
  // Blocking and unblocking overrides an earlier PauseTime. Code that needs time to stay paused
  // has to keep a blocker of its own in place.
  timeSystem->AddTimeBlocker(first);
  timeSystem->RemoveTimeBlocker(first);
  EXPECT_TRUE(timeSystem->TimeIsRunning()) << "removing the last blocker runs time even after PauseTime";

  timeSystem->AddTimeBlocker(first);
  // RunTime does not wait for blockers to leave: it drops them all.
  timeSystem->RunTime();
  EXPECT_EQ(timeSystem->TimeBlockersCount(), 0u);
}

TEST_F(TimeWorld, AnUpdatableRemovingItselfDoesNotRobTheNextOneOfItsFrame) {
  auto second = std::make_shared<Recorder>();
  auto added = std::make_shared<Recorder>();
  // Declared before it is assigned because the callback needs the pointer to its own recorder. The
  // capture is by reference, so the recorder does not own itself and is freed at the end of the
  // test.
  std::shared_ptr<Recorder> first;
  first = std::make_shared<Recorder>([&](float) {
    timeSystem->RemoveUpdatable(first);
    timeSystem->AddUpdatable(added, true);
  });
  auto removedByOther = std::make_shared<Recorder>();
  auto remover = std::make_shared<Recorder>([&](float) { timeSystem->RemoveUpdatable(removedByOther); });
  // The order matters. second follows the recorder that removes itself, so it is the one a shifted
  // index would skip, and remover comes before removedByOther, so the removal happens before that
  // one's turn.
  for (const auto& each : {first, second, remover, removedByOther}) timeSystem->AddUpdatable(each, true);
  Tick(0.1f);
  EXPECT_EQ(first->deltas.size(), 1u);
  EXPECT_EQ(second->deltas.size(), 1u);
  EXPECT_TRUE(removedByOther->deltas.empty()) << "one removed during the walk is not called";
  EXPECT_TRUE(added->deltas.empty()) << "one added during the walk waits for the next frame";
  // The next frame works on the changed list: first is gone, second gets its second delta and
  // added gets its first.
  Tick(0.1f);
  EXPECT_EQ(first->deltas.size(), 1u);
  EXPECT_EQ(second->deltas.size(), 2u);
  EXPECT_EQ(added->deltas.size(), 1u);
}

TEST_F(TimeWorld, TimersAreKeptInFinishOrderAndFireEarliestFirst) {
  std::vector<std::string> fired;
  auto record = [&](const SimpleTimerPtr& timer) { fired.push_back(timer->Name()); };
  timeSystem->RunTime();
  // Added out of order on purpose. The list runs from the latest finish to the earliest, so the
  // next timer due sits at the back. Of two equal finishes the newer goes in front, which makes
  // "seven" fire before "sevenToo", in the order they were added.
  timeSystem->AddTimer("ten", 10.0f, record);
  timeSystem->AddTimer("five", 5.0f, record);
  timeSystem->AddTimer("seven", 7.0f, record);
  timeSystem->AddTimer("sevenToo", TimeSpan::FromSeconds(7), record);
  std::vector<std::string> order;
  for (const auto& timer : timeSystem->GetTimers()) order.push_back(timer->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"ten", "sevenToo", "seven", "five"}));

  // The clock reaches 4.9, 5, 7 and then 10 seconds. A timer fires once the clock equals its
  // finish, so "five" is still waiting at 4.9 and goes at 5.
  Tick(4.9f);
  EXPECT_TRUE(fired.empty());
  Tick(0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"five"}));
  Tick(2.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"five", "seven", "sevenToo"})) << "two due at once fire in one frame";
  Tick(3.0f);
  EXPECT_EQ(fired.back(), "ten");
  EXPECT_TRUE(timeSystem->GetTimers().empty());
  for (const auto& timer : {"five", "ten"}) EXPECT_NE(std::find(fired.begin(), fired.end(), timer), fired.end());
}

TEST_F(TimeWorld, ACancelledTimerNeverCallsAndLeavesOnceDue) {
  int calls = 0;
  timeSystem->RunTime();
  SimpleTimerPtr timer = timeSystem->AddTimer(2.0f, [&](const SimpleTimerPtr&) { ++calls; });
  // Cancelling changes the state at once, and the timer reports itself as done although no time
  // has passed. Its entry stays in the list until the original finish: still there after 1 second,
  // dropped without a call after 2.
  timer->Cancel();
  EXPECT_EQ(timer->State(), SimpleTimerState::Canceled);
  EXPECT_EQ(timer->TimeLeft(), TimeSpan::Zero());
  EXPECT_EQ(timer->Progress(), 1.0f);
  Tick(1.0f);
  EXPECT_EQ(timeSystem->GetTimers().size(), 1u);
  Tick(1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(timeSystem->GetTimers().empty());
}

TEST_F(TimeWorld, WhileGameTimeIsPausedNoTimerFires) {
  int calls = 0;
  SimpleTimerPtr timer = timeSystem->AddTimer(1.0f, [&](const SimpleTimerPtr&) { ++calls; });
  // The timer is now due, and the 5 second frame passes its original finish as well, yet the pause
  // holds it back and it stays Active.
  timer->FastForward();
  Tick(5.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(timer->IsActive());
  timeSystem->RunTime();
  // A frame of length 0 is enough, because being due depends on the clock and not on the frame's
  // delta.
  Tick(0.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->State(), SimpleTimerState::Expired);
}

TEST_F(TimeWorld, FastForwardFiresAtTheNextUpdateAndAdjustMovesTheFinish) {
  std::vector<std::string> fired;
  auto record = [&](const SimpleTimerPtr& timer) { fired.push_back(timer->Name()); };
  timeSystem->RunTime();
  SimpleTimerPtr late = timeSystem->AddTimer("late", 100.0f, record);
  SimpleTimerPtr soon = timeSystem->AddTimer("soon", 1.0f, record);
  // Moves "soon" beyond the 100 seconds of "late". The list has to be reordered at once, and the
  // front holds the latest finish.
  soon->AdjustFinishTime(TimeSpan(0, 0, 200));
  EXPECT_EQ(timeSystem->GetTimers().front(), soon);
  late->FastForward();
  Tick(0.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"late"}));
}

TEST_F(TimeWorld, RestartingALoadedTimerPastItsFinishExpiresAtOnce) {
  // Writing and reading back stands in for a saved game. The timer ends 5 seconds after Start and
  // the clock moves on 10, so it is 5 seconds overdue when restarted.
  testsupport::Bytes bytes = RecordBytes(SimpleTimer("loaded", Start, Start + TimeSpan(0, 0, 5), nullptr));
  auto loaded = ReadRecord<SimpleTimer>(bytes);
  Tick(10.0f);
  std::vector<SimpleTimerState> seen;
  // An overdue timer calls back inside Restart itself, without a frame and although game time is
  // paused. It never enters the list, and its state tells the callback that it ran out before the
  // restart.
  loaded->Restart([&](const SimpleTimerPtr& timer) { seen.push_back(timer->State()); });
  EXPECT_EQ(seen, (std::vector<SimpleTimerState>{SimpleTimerState::ExpiredOnRestart}));
  EXPECT_TRUE(timeSystem->GetTimers().empty());

  platform::LogCapture log;
  // The timer has already expired, so a second restart only logs an error saying that it is not
  // active.
  loaded->Restart(nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Таймер SimpleTimer [loaded] не активен, а происходит попытка перезапуска"}));

  // Counts from Now() because the clock is already 10 seconds past Start. With 5 seconds left,
  // Restart puts the timer in the list and it fires in the normal way.
  auto pending = ReadRecord<SimpleTimer>(RecordBytes(SimpleTimer("pending", Now(), Now() + TimeSpan(0, 0, 5), nullptr)));
  int calls = 0;
  pending->Restart([&](const SimpleTimerPtr&) { ++calls; });
  EXPECT_EQ(timeSystem->GetTimers().size(), 1u);
  timeSystem->RunTime();
  Tick(5.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeWorld, ProgressAndTimeLeftOfAnActiveTimer) {
  SimpleTimerPtr timer = timeSystem->AddTimer(10.0f, nullptr);
  // Game time never runs in this test, so the timer cannot fire, but its progress follows the
  // clock: 2.5 of 10 seconds is 0.25.
  Tick(2.5f);
  EXPECT_FLOAT_EQ(timer->Progress(), 0.25f);
  EXPECT_EQ(timer->TimeLeft(), TimeSpan::FromSeconds(7.5));
  // The wrapper measures the time left against its own total: 7.5 of 15 seconds are left, which
  // gives 0.5.
  EXPECT_FLOAT_EQ(FixedTotalTimeWrapper(timer, TimeSpan(0, 0, 15)).Progress(), 0.5f);
  // Now 12.5 seconds into a 10 second timer, with -2.5 left. The timer clamps its progress to 1,
  // while the wrapper answers 0 for an overdue timer and 1 only once it is cancelled.
  Tick(10.0f);
  EXPECT_EQ(timer->Progress(), 1.0f) << "clamped while overdue";
  EXPECT_LT(timer->TimeLeft(), TimeSpan::Zero());
  EXPECT_EQ(FixedTotalTimeWrapper(timer, TimeSpan(0, 0, 15)).Progress(), 0.0f);
  timer->Cancel();
  EXPECT_EQ(FixedTotalTimeWrapper(timer, TimeSpan(0, 0, 15)).Progress(), 1.0f);
}

TEST_F(TimeWorld, DisablingDetachesFromTheCounterAndDropsGameTimeSubscribers) {
  auto game = std::make_shared<Recorder>();
  auto real = std::make_shared<Recorder>();
  timeSystem->AddUpdatable(game, false);
  timeSystem->AddUpdatable(real, true);
  timeSystem->AddTimeBlocker(std::make_shared<Blocker>());
  timeSystem->AddTimer(1.0f, nullptr);
  // Clears the game-time subscribers and the blockers but keeps real-time subscribers and timers.
  // The kept subscriber gets no frame because the counter no longer knows this system.
  timeSystem->Disable();
  EXPECT_EQ(counter->GetTimeSystem(), nullptr);
  EXPECT_FALSE(TimerClock::HasSource()) << "stat timers stop reading the ended game's clock";
  EXPECT_EQ(timeSystem->UpdatablesCount(false), 0u);
  EXPECT_EQ(timeSystem->UpdatablesCount(true), 1u);
  EXPECT_EQ(timeSystem->TimeBlockersCount(), 0u);
  EXPECT_EQ(timeSystem->GetTimers().size(), 1u);
  Tick(0.1f);
  EXPECT_TRUE(real->deltas.empty()) << "frames no longer reach it";
}

TEST_F(TimeWorld, InitializationIsAnnouncedOnTheGameBroker) {
  std::shared_ptr<TimeSystem> heard;
  platform::Disposable subscription =
      EntityController::OnInitialized<TimeSystem>(gameBroker).Subscribe([&](const std::shared_ptr<TimeSystem>& system) { heard = system; });
  // Created after subscribing, so its Initialize is the one heard.
  auto second = ECF::CreateWithNewEntity<TimeSystem>(gameTemp);
  second->Initialize();
  EXPECT_EQ(heard, second);
  // The handler writes to the local variable heard while the broker belongs to the fixture, so the
  // subscription must end first.
  subscription->Dispose();
}

TEST_F(TimeWorld, TimesOfDayFollowTheServerClock) {
  EXPECT_EQ(timeSystem->Date(), DateTime(2024, 1, 1));
  EXPECT_EQ(timeSystem->TimeOfDay(), TimeSpan(12, 0, 0));
  EXPECT_EQ(timeSystem->TodayAtTime(TimeInfo(18, 30)), DateTime(2024, 1, 1, 18, 30, 0));
  EXPECT_EQ(TimeSystem::TimeSpanFromHoursMinutes(2, 15), TimeSpan(2, 15, 0));
  // 90 seconds after 12:00:00 is 12:01:30, which leaves 11:58:30 until midnight.
  Tick(90.0f);
  EXPECT_EQ(Now(), DateTime(2024, 1, 1, 12, 1, 30));
  EXPECT_EQ(TimerClock::Now(), Now()) << "stat timers read the same clock";
  EXPECT_EQ(serverTime->TimeTillMidnight(), TimeSpan(11, 58, 30));

  // Times still ahead pass unchanged. Times already gone move just past now, 12:01:30: a TimeInfo
  // goes to the next minute, 12:02, and a TimeSpan to the next second, 12:01:31.
  EXPECT_EQ(TimeInfoExtensions::AdjustToCurrent(TimeInfo(12, 30)).ToString(), "12:30");
  EXPECT_EQ(TimeInfoExtensions::AdjustToCurrent(TimeInfo(9, 0)).ToString(), "12:2");
  EXPECT_EQ(TimeInfoExtensions::AdjustToCurrent(TimeSpan(13, 0, 0)), TimeSpan(13, 0, 0));
  EXPECT_EQ(TimeInfoExtensions::AdjustToCurrent(TimeSpan(1, 0, 0)), TimeSpan(12, 1, 31));
}

TEST_F(TimeWorld, MovingTheServerClocksMarkKeepsItsTimeAndTimeBeforeTheMarkIsRefused) {
  Tick(30.0f);
  // The mark moves to 30 seconds, and the time up to it must be carried over. Without that, Now()
  // would fall back to Start and the later check would give 2 seconds instead of 32.
  serverTime->UpdateLoginTimestampUpdateTime();
  EXPECT_EQ(Now(), Start + TimeSpan(0, 0, 30)) << "a new game or load must not move the save dates back";
  Tick(2.0f);
  EXPECT_EQ(Now(), Start + TimeSpan(0, 0, 32));

  platform::LogCapture log;
  // Puts the clock 29 seconds before the mark. The negative difference is answered as zero and
  // logged with both readings.
  clock->Set(1.0);
  EXPECT_EQ(serverTime->TimeSinceLoginTimestamp(), TimeSpan::Zero());
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Time: unscaled: 1, LoginUpdate: 30"}));
}

TEST(SimpleTimerBytesTest, HasItsExactBytes) {
  // The dates are raw tick counts. 1 and 256 differ in which byte they occupy, so a wrong byte
  // order would show.
  const SimpleTimer timer("ab", DateTime(1), DateTime(256), nullptr);
  const Bytes bytes{0x25, 0x4E, 0x02, 0x61, 0x62, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0x01};
  EXPECT_EQ(RecordBytes(timer), bytes);
  const auto read = ReadRecord<SimpleTimer>(bytes);
  EXPECT_EQ(read->Name(), "ab");
  EXPECT_EQ(read->StartTime(), DateTime(1));
  EXPECT_EQ(read->FinishTime(), DateTime(256));
  EXPECT_EQ(read->State(), SimpleTimerState::Active);
}

TEST(TimeSystemSettingsTest, KeepsItsRatesAndModeButNotTheRunningFlag) {
  TimeSystemSettings settings;
  // Set to true so that the false read back below proves the flag is not stored.
  settings.timeIsRunning = true;
  const Bytes bytes{0x95, 0x13, 0x00, 0x00, 0xF0, 0x42, 0x00, 0x00, 0x70, 0x43, 0x00, 0x00, 0xB4, 0x43, 0x00, 0x00, 0x00, 0x00, 0x01};
  EXPECT_EQ(RecordBytes(settings), bytes);
  settings.fastSpeedRate = 300;
  settings.timeSpeedMode = TimeSpeedMode::VeryFast;
  // Mode and current rate are separate: after the round trip the mode is still VeryFast while
  // TimeSpeedRate answers 120, not a rate chosen by the mode.
  settings.ResetSpeedRate();
  const auto read = ReadRecord<TimeSystemSettings>(RecordBytes(settings));
  EXPECT_EQ(read->fastSpeedRate, 300.0f);
  EXPECT_EQ(read->TimeSpeedRate(), 120.0f);
  EXPECT_EQ(read->timeSpeedMode, TimeSpeedMode::VeryFast);
  EXPECT_FALSE(read->timeIsRunning);
}

}  // namespace
}  // namespace core::testing
