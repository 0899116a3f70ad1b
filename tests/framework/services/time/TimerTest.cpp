/*
 * Pins down how a timer turns duration, passed time and speed factor into an alarm time, and how
 * timers and their list are saved byte for byte. The tests move the fixture's now by hand and feed
 * passed time through IncreaseTime, so the two advance independently. Timers are written with
 * RecordBytes and read back with ReadRecord, which shows what survives a save. The callback Ring
 * counts its calls in a counter shared by the tests.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/core/EntityArgs.h"
#include "framework/foundation/serialization/StaticMethodTable.h"
#include "framework/services/time/TimerClock.h"
#include "framework/services/time/TimersComponent.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/services/stats/StatTestTypes.h"
#include "tests/framework/services/stats/StatWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Shared by the whole file, so a test that checks it sets it back to zero first.
int rings = 0;
void Ring(Timer&, const std::shared_ptr<ITypeAlias>&) { ++rings; }
// Declared on a registered class, so the reference saves as that class's alias and the name.
const TimerAlarm ring = StaticMethodTable::Register<AgeStat>("Ring", &Ring);

constexpr std::int64_t Second = DateTime::TicksPerSecond;

class TimerTest : public StatWorld {
 public:
  // A running timer without a callback that starts at now. Each one is named "T", which matters
  // where a test looks timers up by name or compares record sizes. The end time is given in ticks:
  // 4 seconds become 4 * Second.
  std::shared_ptr<Timer> Running(float seconds) {
    return std::make_shared<Timer>("T", now, now.AddTicks(static_cast<std::int64_t>(seconds * Second)), TimerAlarm{}, true, nullptr);
  }
};

// The start lies 100 seconds back and the end 90 seconds back, so a copied end time would already
// be over. The constructor takes just the 10 second difference as the duration and counts it from
// now. A timer that is not started keeps the default DateTime as its alarm.
TEST_F(TimerTest, ANewRunningTimerRingsAfterItsDurationFromNow) {
  now = now.AddTicks(3 * Second);
  const DateTime start = now.AddTicks(-100 * Second);
  Timer timer("T", start, start.AddTicks(10 * Second), TimerAlarm{}, true, nullptr);
  EXPECT_TRUE(timer.IsActive());
  EXPECT_EQ(timer.Duration(), 10.0f);
  EXPECT_EQ(timer.Current(), 1.0f);
  EXPECT_EQ(timer.Base(), 1.0f);
  // The alarm time is counted from now, not copied from the argument.
  EXPECT_EQ(timer.AlarmTime(), now.AddTicks(10 * Second));

  Timer waiting("W", start, start.AddTicks(10 * Second), TimerAlarm{}, false, nullptr);
  EXPECT_EQ(waiting.GetTimerState(), TimerState::WaitingForStart);
  EXPECT_EQ(waiting.AlarmTime(), DateTime());
}

// The factor multiplies passed time: 10 seconds at factor 2 leave 5. Four steps of one second pass
// 8 of 10, a progress of 0.8, and the fifth reaches 10 and elapses the timer. Reaching the end
// this way leaves rings at zero, so calling the alarm is not part of IncreaseTime.
TEST_F(TimerTest, FactorTwoElapsesAfterHalfTheDurationAndIncreaseTimeCallsNothing) {
  rings = 0;
  auto timer = std::make_shared<Timer>("T", now, now.AddTicks(10 * Second), ring, true, nullptr);
  timer->SetCurrent(2);
  EXPECT_EQ(timer->SecondsLeft(), 5.0f);
  EXPECT_EQ(timer->AlarmTime(), now.AddTicks(5 * Second));
  for (int i = 0; i < 4; ++i) timer->IncreaseTime(1);
  EXPECT_TRUE(timer->IsActive());
  EXPECT_EQ(timer->Progress(), 0.8f);
  timer->IncreaseTime(1);
  EXPECT_TRUE(timer->IsElapsed());
  EXPECT_EQ(timer->SecondsLeft(), 0.0f);
  EXPECT_EQ(rings, 0);
  timer->IncreaseTime(1);
  EXPECT_EQ(timer->PassedTime(), 10.0f) << "an elapsed timer counts no more";
}

// At factor 0 the remaining time has no end, so each getter gives the largest value of its type
// instead of dividing by zero. 100 seconds times 0 add nothing, and the timer stays active.
TEST_F(TimerTest, FactorZeroHoldsTheTimerForever) {
  auto timer = Running(10);
  timer->SetCurrent(0);
  EXPECT_EQ(timer->SecondsLeft(), std::numeric_limits<float>::max());
  EXPECT_EQ(timer->TimeLeft(), TimeSpan::MaxValue());
  EXPECT_EQ(timer->AlarmTime(), DateTime::MaxValue());
  timer->IncreaseTime(100);
  EXPECT_TRUE(timer->IsActive());
  // A factor too small to reach the alarm before the end of the calendar stops at its end.
  timer->SetCurrent(1e-30f);
  EXPECT_EQ(timer->AlarmTime(), DateTime::MaxValue());
}

// A paused timer ignores IncreaseTime, and updating its alarm moves it to the end of the calendar.
// None of the 10 seconds had passed, so running again after a minute puts the alarm a full 10
// seconds after the new now.
TEST_F(TimerTest, PausingAndRunning) {
  auto timer = Running(10);
  timer->Pause();
  EXPECT_TRUE(timer->IsPaused());
  timer->IncreaseTime(3);
  EXPECT_EQ(timer->PassedTime(), 0.0f);
  timer->UpdateAlarmTimer();
  EXPECT_EQ(timer->AlarmTime(), DateTime::MaxValue());
  now = now.AddTicks(60 * Second);
  timer->Run();
  EXPECT_EQ(timer->AlarmTime(), now.AddTicks(10 * Second));

  // Start and end are equal, so the duration is zero; progress is then 0 and not the result of 0 /
  // 0.
  Timer empty("E", now, now, TimerAlarm{}, true, nullptr);
  EXPECT_EQ(empty.Progress(), 0.0f);
}

// SetCurrent still stores the new factor on an elapsed timer but leaves the alarm time alone, so
// the moment it ended stays readable.
TEST_F(TimerTest, AnElapsedTimerKeepsItsAlarmWhenTheFactorChanges) {
  auto timer = Running(1);
  timer->IncreaseTime(1);
  const DateTime alarm = timer->AlarmTime();
  now = now.AddTicks(Second);
  timer->SetCurrent(3);
  EXPECT_EQ(timer->AlarmTime(), alarm);
  EXPECT_EQ(timer->Current(), 3.0f);
}

// Numbers are little-endian, so the tag 1012 (0x03F4) is written F4 03. The layout is a save
// format: a field that moves or changes width makes existing records unreadable. The timer is left
// waiting, which is why its alarm bytes are zero.
TEST_F(TimerTest, TimerBytesFollowTheTableAndTheAlarmResolvesThroughTheTable) {
  const DateTime start(Second);  // ticks 10,000,000
  Timer timer("T", start, start.AddTicks(10 * Second), ring, false, nullptr);
  const Bytes expected{0xF4, 0x03,                                      // Timer 1012
                       0x01, 'T',                                       // name
                       0x01,                                            // WaitingForStart
                       0x80, 0x96, 0x98, 0x00, 0x00, 0x00, 0x00, 0x00,  // start: 10,000,000 ticks
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // alarm: not yet computed
                       0x00, 0x00, 0x20, 0x41,                          // duration 10
                       0x00, 0x00, 0x00, 0x00,                          // passed 0
                       0x00, 0x00, 0x80, 0x3F,                          // factor 1
                       0x00,                                            // no event data
                       0x01, 0x2D, 0x4E, 0x04, 'R', 'i', 'n', 'g'};     // AgeStat.Ring
  EXPECT_EQ(RecordBytes(timer), expected);

  rings = 0;
  const auto read = ReadRecord<Timer>(expected);
  EXPECT_EQ(read->TimerName(), "T");
  EXPECT_EQ(read->StartTime(), start);
  EXPECT_EQ(read->Duration(), 10.0f);
  ASSERT_TRUE(read->AlarmTimeCallback());
  read->AlarmTimeCallback()(*read, read->EventArgs());
  EXPECT_EQ(rings, 1);
  EXPECT_EQ(RecordBytes(*read), expected);

  // A method the table does not hold is refused, not looked up anywhere else.
  Bytes unknown = expected;
  // Turns the saved method name "Ring" into "Rinx", with its length unchanged, so the record still
  // parses up to the table lookup.
  unknown.back() = 'x';
  EXPECT_THROW(ReadRecord<Timer>(unknown), platform::SerializationException);
}

// A bound callback is a closure with no name to save, so the record keeps the timer, its alarm
// time and the entity's id but comes back with a null callback. Writing goes through all the same;
// the loss is reported as an error in the log.
TEST_F(TimerTest, EventDataAndABoundCallbackSurviveAsFarAsTheyCan) {
  const auto hero = AddedEntity(TypeAlias::Hero);
  auto timer = std::make_shared<Timer>("T", now, now.AddTicks(Second), TimerAlarm::Bound([](Timer&, const std::shared_ptr<ITypeAlias>&) {}),
                                       true, std::make_shared<EntityArgs>(*hero));
  platform::LogCapture log;
  const auto read = ReadRecord<Timer>(RecordBytes(*timer));
  // The step before writing names the timer and its entity, so a lost alarm can be traced.
  ASSERT_FALSE(log.Errors().empty());
  // rfind with position 0 tests whether the message starts with this text; what follows the target
  // is not compared.
  EXPECT_EQ(log.Errors()[0].rfind("Невозможно сериализовать таймер [T] на " + hero->ToString() + ", цель ", 0), 0u) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("сейчас вылетит эксепшен"), std::string::npos);
  log.Clear();
  timer->OnSerializingMethod(nullptr);
  // An empty alarm has nothing to lose and logs nothing, so of the two calls just the bound
  // timer's adds an error.
  Timer(std::string("Static"), now, now.AddTicks(Second), TimerAlarm{}, true, nullptr).OnSerializingMethod(nullptr);
  EXPECT_EQ(log.Errors().size(), 1u) << "only the bound alarm is reported";
  const auto args = std::dynamic_pointer_cast<EntityArgs>(read->EventArgs());
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->target, hero->Id());
  EXPECT_TRUE(read->AlarmTimeCallback().IsNull()) << "only registered static methods are saved";
  EXPECT_EQ(read->AlarmTime(), timer->AlarmTime());
}

// The record is a two-byte tag, a four-byte count and then each timer as its own full record, tag
// included. An empty list is therefore six bytes.
TEST_F(TimerTest, TimersRecordIsACountedListOfTaggedTimers) {
  TimersComponent empty;
  EXPECT_EQ(RecordBytes(empty), (Bytes{0x94, 0x13, 0x00, 0x00, 0x00, 0x00}));

  auto timers = std::make_shared<TimersComponent>();
  timers->Add(Running(4));
  timers->Add(Running(8));
  const Bytes one = RecordBytes(*timers->Timers()[0]);
  const Bytes written = RecordBytes(*timers);
  // Both timers have the same name and differ just in fixed-width numbers, so their records are
  // equally long and one size serves for both.
  ASSERT_EQ(written.size(), 2 + 4 + 2 * one.size());
  EXPECT_EQ(Bytes(written.begin(), written.begin() + 6), (Bytes{0x94, 0x13, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Bytes(written.begin() + 6, written.begin() + 6 + static_cast<std::ptrdiff_t>(one.size())), one);
  const auto read = ReadRecord<TimersComponent>(written);
  ASSERT_EQ(read->Timers().size(), 2u);
  EXPECT_EQ(read->Timers()[1]->Duration(), 8.0f);
}

// Factor 0 had pushed the running timer's alarm to the end of the calendar; back at factor 1 it is
// 10 seconds from now again. The elapsed timer gets its factor back too but keeps its alarm.
TEST_F(TimerTest, ResetToBaseReturnsEveryFactorAndRecomputesTheAlarmsOfTheRunningOnes) {
  auto timers = std::make_shared<TimersComponent>();
  auto running = Running(10);
  auto elapsed = Running(1);
  elapsed->IncreaseTime(1);
  timers->Add(running);
  timers->Add(elapsed);
  running->SetCurrent(0);
  elapsed->SetCurrent(5);
  const DateTime elapsedAlarm = elapsed->AlarmTime();
  timers->ResetToBase();
  EXPECT_EQ(running->Current(), 1.0f);
  EXPECT_EQ(running->AlarmTime(), now.AddTicks(10 * Second));
  EXPECT_EQ(elapsed->Current(), 1.0f);
  EXPECT_EQ(elapsed->AlarmTime(), elapsedAlarm);
  // Both timers are called "T"; Find returns the one added first.
  EXPECT_EQ(timers->Find("T"), running);
  EXPECT_EQ(timers->Find("none"), nullptr);
}

// A running timer needs the current time to set its alarm, so without a clock source its
// constructor throws.
TEST_F(TimerTest, TimersMoveOnlyInsideAGame) {
  TimerClock::SetSource(nullptr);
  EXPECT_THROW(Running(1), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core::testing
