/*
 * Checks how ticks move the frame count, scaled time, unscaled time and real time, and which
 * inputs are refused. Explicit steps drive the first three, while real time follows the manual
 * clock alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace platform {
namespace {

TEST(FrameTimeTest, FramesAccumulateScaledAndUnscaledTimeApartFromRealTime) {
  const auto clock = std::make_shared<ManualClock>();
  // A start other than zero shows that real time is measured from the engine's creation, not from
  // the clock's own origin.
  clock->Set(100);
  Engine engine(clock);
  FrameTime& time = engine.Time();
  EXPECT_EQ(time.FrameCount(), 0);
  EXPECT_EQ(time.DeltaTime(), 0);

  engine.Tick(0.5f);
  time.SetTimeScale(2);
  engine.Tick(0.25f);
  EXPECT_EQ(time.FrameCount(), 2);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.25f);
  // The scale applies to later frames only: 0.5 × 1 + 0.25 × 2 = 1.0 scaled, against 0.5 + 0.25 =
  // 0.75 unscaled.
  EXPECT_DOUBLE_EQ(time.Time(), 1.0);
  EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.75);
  EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0);

  clock->Advance(3);
  EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 3);
  engine.Tick();  // measured: 3 s of real time since the last frame
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 3);
}

TEST(FrameTimeTest, RefusesNegativeOrNonFiniteValues) {
  Engine engine(std::make_shared<ManualClock>());
  EXPECT_THROW(engine.Tick(-0.1f), ArgumentOutOfRangeException);
  EXPECT_THROW(engine.Tick(std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeException);
  EXPECT_THROW(engine.Time().SetTimeScale(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(engine.Time().SetTimeScale(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
  engine.Time().SetTimeScale(0);
  engine.Tick(1);
  EXPECT_EQ(engine.Time().DeltaTime(), 0);
  // Zero scale stops scaled time but not the count, and the two refused ticks were not counted.
  EXPECT_EQ(engine.Time().FrameCount(), 1);
}

}  // namespace
}  // namespace platform
