/*
 * Runs queued actions by hand-driven frames: a test asks the scheduler for a call, ticks the
 * engine with an explicit step and compares the strings the actions pushed into a shared list.
 * Actions read the frame count while they run, so an entry such as third@3 proves the frame it ran
 * in. A second fixture adds a scene object with a component as owner of the calls, to show which
 * changes of the owner drop them. The last test covers the stream of frame numbers the engine
 * itself emits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/platform/engine/EngineTestComponents.h"

namespace platform {
namespace {

using testing::Marker;

class FrameSchedulerTest : public ::testing::Test {
 protected:
  FrameScheduler& Scheduler() { return engine.Scheduler(); }

  Engine engine{std::make_shared<ManualClock>()};
  std::vector<std::string> calls;
};

TEST_F(FrameSchedulerTest, FrameCallsRunAtOnceForZeroAndOnTheirFrameOtherwise) {
  Scheduler().AfterFrames(0, [&] { calls.push_back("now"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
  Scheduler().AfterFrames(1, [&] { calls.push_back("next@" + std::to_string(engine.Time().FrameCount())); });
  Scheduler().AfterFrames(3, [&] { calls.push_back("third@" + std::to_string(engine.Time().FrameCount())); });
  for (int i = 0; i < 4; ++i) engine.Tick(0.01f);
  // Both waits count from frame 0, where they were asked for; the fourth tick shows that a call
  // runs once.
  EXPECT_EQ(calls, (std::vector<std::string>{"now", "next@1", "third@3"}));
  EXPECT_EQ(Scheduler().PendingCount(), 0u);
}

TEST_F(FrameSchedulerTest, SecondCallsFollowScaledTimeAndNeverRunInsideTheCall) {
  engine.Time().SetTimeScale(0.5f);
  Scheduler().AfterSeconds(0, [&] { calls.push_back("zero@" + std::to_string(engine.Time().FrameCount())); });
  Scheduler().AfterSeconds(1, [&] { calls.push_back("one@" + std::to_string(engine.Time().FrameCount())); });
  EXPECT_TRUE(calls.empty());
  // Each frame is 0.5 s of real time and 0.25 s of scaled time.
  for (int i = 0; i < 5; ++i) engine.Tick(0.5f);
  // Four scaled steps of 0.25 s make exactly 1 s, so the second call is due in frame 4. Unscaled
  // time would have reached 1 s in frame 2.
  EXPECT_EQ(calls, (std::vector<std::string>{"zero@1", "one@4"}));
}

TEST_F(FrameSchedulerTest, CallAskedForByACallWaitsForALaterFrame) {
  Scheduler().AfterFrames(1, [&] {
    calls.push_back("outer");
    // A wait of zero seconds is already due when it is queued, so only the rule that new calls
    // wait for a later frame keeps it out of frame 1.
    Scheduler().AfterSeconds(0, [&] { calls.push_back("inner@" + std::to_string(engine.Time().FrameCount())); });
  });
  engine.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
  engine.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner@2"}));
}

TEST_F(FrameSchedulerTest, DisposingCancelsAndReleasesTheAction) {
  auto payload = std::make_shared<int>(1);
  std::weak_ptr<int> watch = payload;
  const Disposable call = Scheduler().AfterFrames(2, [payload, this] { calls.push_back("ran"); });
  // The copy inside the action is now the only strong reference, so the expired pointer below
  // proves that Dispose frees the action itself instead of leaving it until frame 2.
  payload.reset();
  call->Dispose();
  EXPECT_TRUE(watch.expired());
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_TRUE(calls.empty());
}

class OwnedCallsTest : public FrameSchedulerTest {
 protected:
  // The engine of the base fixture is built before these members, which matters because
  // SceneObject::Create throws when no engine exists.
  std::shared_ptr<SceneObject> object = SceneObject::Create("owner");
  std::shared_ptr<Marker> owner = object->AddComponent<Marker>();
};

TEST_F(OwnedCallsTest, CallsOfADestroyedOwnerAreDropped) {
  Scheduler().AfterFrames(owner, 1, [&] { calls.push_back("frames"); });
  Scheduler().AfterSeconds(owner, 0.1f, [&] { calls.push_back("seconds"); });
  owner->Destroy();
  // One tick of 1 s makes both calls due, so nothing but the destroyed owner holds them back.
  engine.Tick(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Scheduler().PendingCount(), 0u);
}

TEST_F(OwnedCallsTest, DeactivationDropsTheCallEvenWhenTheObjectIsActiveAgainInTime) {
  const auto child = SceneObject::Create("child", object);
  const auto childOwner = child->AddComponent<Marker>();
  Scheduler().AfterFrames(childOwner, 2, [&] { calls.push_back("child"); });
  Scheduler().AfterFrames(owner, 2, [&] { calls.push_back("owner"); });
  engine.Tick(0.1f);
  // The object is off only between two frames. A check of the owner made when the call falls due
  // would find it active and run the call. The child's component is covered as well, though only
  // its parent was switched.
  object->SetActive(false);
  object->SetActive(true);
  engine.Tick(0.1f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(OwnedCallsTest, DisabledOwnerStillGetsItsCall) {
  owner->SetEnabled(false);
  Scheduler().AfterFrames(owner, 1, [&] { calls.push_back("ran"); });
  engine.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"ran"}));
}

TEST_F(OwnedCallsTest, InactiveOwnerIsRefusedWithAnError) {
  LogCapture capture;
  object->SetActive(false);
  // Zero frames would run the action at once for an active owner, so the empty list means refused,
  // not postponed.
  Scheduler().AfterFrames(owner, 0, [&] { calls.push_back("ran"); });
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("'owner'"), std::string::npos);
}

TEST(EveryUpdateTest, EmitsEachFrameCountToSubscribersFromTheNextFrame) {
  Engine engine(std::make_shared<ManualClock>());
  std::vector<std::int64_t> frames;
  Disposable subscription = engine.EveryUpdate().Subscribe([&](const std::int64_t& frame) { frames.push_back(frame); });
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  // Frame 3 is ticked after this and must not be recorded.
  subscription->Dispose();
  engine.Tick(0.1f);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
}  // namespace platform
