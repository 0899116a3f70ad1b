/*
 * Pins down DateTime as a count of ticks from the start of year 1. The tests go from calendar
 * fields to ticks, then to the limits 0 and MaxTicks, then to differences and offsets, which must
 * be exact to the tick.
 */
#include "framework/foundation/utilities/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Exceptions.h"

namespace core {
namespace {

TEST(DateTimeTest, CalendarDatesGiveExactTicks) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // This is 730,119 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
  EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 58).Ticks(), 638448479980000000);
  // The fields stop at whole seconds, so the last one that can be written lies TicksPerSecond - 1
  // ticks below MaxTicks.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - (DateTime::TicksPerSecond - 1));
}

TEST(DateTimeTest, OutsideTheRangeRaises) {
  EXPECT_THROW(DateTime(-1), platform::ArgumentException);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), platform::ArgumentException);
  EXPECT_THROW(DateTime(2023, 2, 29), platform::ArgumentException);
  // 1900 divides by 100 but not by 400 and so has no 29 February, while 2000 divides by 400 and
  // has one.
  EXPECT_THROW(DateTime(1900, 2, 29), platform::ArgumentException);
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
  EXPECT_THROW(DateTime(10000, 1, 1), platform::ArgumentException);
  EXPECT_THROW(DateTime(2000, 1, 1, 24, 0, 0), platform::ArgumentException);

  EXPECT_EQ(DateTime::MaxValue().AddTicks(0), DateTime::MaxValue());
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), platform::ArgumentException);
  EXPECT_THROW(DateTime::MinValue().AddTicks(-1), platform::ArgumentException);
  EXPECT_THROW(DateTime(5).AddTicks(std::numeric_limits<std::int64_t>::min()), platform::ArgumentException);
  // 5 plus the largest int64 does not fit in an int64, so the range has to be checked without
  // first forming the sum. The line above stays within int64 but falls below zero.
  EXPECT_THROW(DateTime(5).AddTicks(std::numeric_limits<std::int64_t>::max()), platform::ArgumentException);
}

TEST(DateTimeTest, ArithmeticIsExactAndKeepsTheKind) {
  const DateTime start(2020, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  const DateTime later = start.AddTicks(DateTime::TicksPerDay + 7);
  EXPECT_EQ(later.TicksSince(start), DateTime::TicksPerDay + 7);
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::MaxValue().TicksSince(DateTime::MinValue()), DateTime::MaxTicks);
  // Comparison ignores the kind, as the saved form does.
  EXPECT_EQ(DateTime(100, DateTimeKind::Local), DateTime(100, DateTimeKind::Utc));
  EXPECT_LT(start, later);
}

}  // namespace
}  // namespace core
