/*
 * Pins the span's tick arithmetic: the split into signed components, rounding to milliseconds,
 * range checks that throw, and the way spans move dates. One tick is a ten-thousandth of a
 * millisecond, so the expected tick counts are milliseconds times 10,000.
 */
#include "framework/foundation/utilities/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Exceptions.h"

namespace core {
namespace {

TEST(TimeSpanTest, ComponentsKeepTheSignAndTotalsAreFractional) {
  const TimeSpan span(1, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 3);
  EXPECT_EQ(span.Minutes(), 4);
  EXPECT_EQ(span.Seconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
  // Minus two and a half hours splits into -2 hours and -30 minutes, not -3 hours and +30 minutes.
  const TimeSpan negative = -TimeSpan(0, 2, 30, 0);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Minutes(), -30);
}

TEST(TimeSpanTest, SecondsAreRoundedToWholeMilliseconds) {
  // 1234.56 ms rounds to 1235 ms, which is 12,350,000 ticks.
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456).Ticks(), 12'350'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
  // -1.5 ms rounds to -2 ms, away from zero.
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -20'000);
  EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Ticks(), 15'000'000);
  EXPECT_THROW(TimeSpan::FromSeconds(1e300), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), platform::ArgumentOutOfRangeException);
}

TEST(TimeSpanTest, ArithmeticIsCheckedAndDatesMoveBySpans) {
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), platform::ArgumentOutOfRangeException);
  // The minimum has no positive counterpart in range, so negating it must throw instead of
  // wrapping.
  EXPECT_THROW(-TimeSpan::MinValue(), platform::ArgumentOutOfRangeException);

  const DateTime noon(2020, 6, 1, 12, 0, 0);
  EXPECT_EQ(noon + TimeSpan(0, 13, 0, 0), DateTime(2020, 6, 2, 1, 0, 0));
  EXPECT_EQ(noon - TimeSpan(1, 0, 0, 0), DateTime(2020, 5, 31, 12, 0, 0));
  EXPECT_EQ(DateTime(2020, 6, 2) - noon, TimeSpan(0, 12, 0, 0));
  EXPECT_EQ(DateOf(noon), DateTime(2020, 6, 1));
  EXPECT_EQ(TimeOfDayOf(noon), TimeSpan(12, 0, 0));
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), platform::ArgumentException);
  EXPECT_THROW(noon - TimeSpan::MinValue(), platform::ArgumentException);
}

}  // namespace
}  // namespace core
