/*
 * Checks how SessionStateComponent measures play time against a manual clock and how it is written
 * to and read from bytes. The time played is a stored total plus the period since periodStartTime;
 * writing the record folds the period into the total and starts a new one. The golden bytes serve
 * both directions: one test must produce them, another loads them and continues from their 30
 * seconds.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/session/SessionStateComponent.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/RecordBytes.h"

namespace core {
namespace {

using testsupport::Bytes;

class SessionStateComponentTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Takes the clock declared above it, so the clock has to stay first: members are initialised in
  // order of declaration.
  platform::Engine engine{clock};
  platform::LogCapture log;
};

// Session "ab", 3 sessions, InGame, 30 s played (300,000,000 ticks).
const Bytes GoldenComponent = {0xA8, 0x13,                                       // SessionStateComponent 5032
                               0x02, 0x61, 0x62,                                 // "ab"
                               0x03, 0x00, 0x00, 0x00,                           // 3 sessions
                               0x01, 0x00, 0x00, 0x00,                           // InGame
                               0x00, 0xA3, 0xE1, 0x11, 0x00, 0x00, 0x00, 0x00};  // ticks

TEST_F(SessionStateComponentTest, PlayTimeIsFoldedIntoTheTotalOnEverySave) {
  // Must come before the component is created, which takes its period start from the clock. The
  // period then runs from 100, and advancing by 30 gives 30 s rather than 130.
  clock->Set(100);  // menu time before the game: not played
  SessionStateComponent component;
  component.sessionId = "ab";
  component.sessionsCount = 3;
  component.sessionState = SessionState::InGame;
  clock->Advance(30);
  EXPECT_EQ(component.TotalTimePlayed(), TimeSpan::FromSeconds(30));

  EXPECT_EQ(testsupport::RecordBytes(component), GoldenComponent);
  // Still 30 s, not 60: the save added the period to the total and also moved the start to 130.
  // With the clock at 140, the next period gives 30 + 10 = 40 s.
  EXPECT_EQ(component.TotalTimePlayed(), TimeSpan::FromSeconds(30));
  clock->Advance(10);
  EXPECT_EQ(component.TotalTimePlayed(), TimeSpan::FromSeconds(40));
  testsupport::RecordBytes(component);
  // Reads the stored field, where the lines above call the method; after a save the two agree
  // because the open period is empty.
  EXPECT_EQ(component.totalTimePlayed, TimeSpan::FromSeconds(40));
  EXPECT_EQ(component.TotalTimePlayed(), TimeSpan::FromSeconds(40));
  EXPECT_TRUE(log.Empty());
}

TEST_F(SessionStateComponentTest, ALoadedSessionContinuesFromItsTotal) {
  clock->Set(500);
  const auto loaded = testsupport::ReadRecord<SessionStateComponent>(GoldenComponent);
  EXPECT_EQ(loaded->sessionId, "ab");
  EXPECT_EQ(loaded->sessionsCount, 3);
  // The bytes hold InGame, yet the loaded component reports None: the state of the saved run is
  // not taken over.
  EXPECT_EQ(loaded->sessionState, SessionState::None);
  Entity entity;
  loaded->OnAfterLoaded(entity);
  // The clock stands at 500, but none of that counts as played. Only the 2.5 s after the load are
  // added to the stored 30 s, giving 32,500 ms.
  EXPECT_EQ(loaded->TotalTimePlayed(), TimeSpan::FromSeconds(30));
  clock->Advance(2.5);
  EXPECT_EQ(loaded->TotalTimePlayed(), TimeSpan::FromMilliseconds(32500));
}

TEST_F(SessionStateComponentTest, AClockBehindThePeriodCountsNothing) {
  clock->Set(50);
  SessionStateComponent component;
  // The clock reads 50, so the period would be 50 - 80 = -30 s. It counts as zero, and the save
  // moves the start back to 50, so that time counts again from there.
  component.periodStartTime = 80;
  EXPECT_EQ(component.Offset(), TimeSpan::Zero());
  testsupport::RecordBytes(component);
  EXPECT_EQ(component.totalTimePlayed, TimeSpan::Zero());
  EXPECT_EQ(component.periodStartTime, 50);
  // One error is logged, with both times taken before the start is corrected.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Time: SessionStateComponent, saveTime: 50, periodStartTime: 80"});
}

}  // namespace
}  // namespace core
