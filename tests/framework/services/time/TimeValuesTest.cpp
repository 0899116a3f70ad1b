/*
 * Checks the small time values: clock-time arithmetic and comparison, the stored form of dates and
 * spans, and the adding up of elapsed segments. A TimeInfo keeps whatever hours and minutes it is
 * given; only arithmetic and Normalize bring them into a 24 hour day. Construction, comparison,
 * printing and storage therefore work on raw values such as 25:70. The elapsed-time tests move a
 * manual clock, so no real waiting is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/services/time/DateTimeComponent.h"
#include "framework/services/time/ElapsedTimeComponent.h"
#include "framework/services/time/TimeInfo.h"
#include "framework/services/time/TimeInfoExtensions.h"
#include "framework/services/time/TimeInterval.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// The result is computed while the case list is built, so the operators run there and the test
// body only compares.
struct ArithmeticCase {
  std::string name;
  TimeInfo result;
  int hours;
  int minutes;
};

std::vector<ArithmeticCase> ArithmeticCases() {
  // Minutes carry or borrow first, then hours wrap at 24. 23:50 + 0:20 has 70 minutes, so 10
  // remain and hour 24 becomes 0. 10:-90 borrows two hours and gives 8:30. In the extreme case
  // each operand leaves 7 hours and 7 minutes after whole days and hours are removed, so 14
  // minutes remain, and the minute sum 4294967294, too large for an int, carries 71582788 hours,
  // or 4 after whole days: 7 + 7 + 4 = 18. The span case cuts its 59 seconds instead of rounding
  // up.
  return {
      {"AdditionWrapsTheDay", TimeInfo(23, 50) + TimeInfo(0, 20), 0, 10},
      {"SubtractionBorrowsAnHour", TimeInfo(10, 0) - TimeInfo(0, 30), 9, 30},
      {"SubtractionBorrowsAcrossMidnight", TimeInfo(0, 10) - TimeInfo(0, 20), 23, 50},
      {"SubtractionOfHoursWraps", TimeInfo(1, 0) - TimeInfo(2, 0), 23, 0},
      {"NinetyMinutesBackBorrowsTwoHours", TimeInfo(10, -90).Normalize(), 8, 30},
      {"OverflowCarries", TimeInfo(25, 70).Normalize(), 2, 10},
      {"NegativeHoursWrap", TimeInfo(-1, 0).Normalize(), 23, 0},
      {"NegativeHoursWrapFurther", TimeInfo(-5, 0).Normalize(), 19, 0},
      {"OneMinuteBeforeMidnight", TimeInfo(0, -1).Normalize(), 23, 59},
      {"ExtremeStoredValuesDoNotOverflow", TimeInfo(2147483647, 2147483647) + TimeInfo(2147483647, 2147483647), 18, 14},
      {"AddMinutesCarries", TimeInfoExtensions::AddMinutes(TimeInfo(10, 0), 90), 11, 30},
      {"AddMinutesBorrows", TimeInfoExtensions::AddMinutes(TimeInfo(10, 0), -30), 9, 30},
      {"AddMinutesPastMidnight", TimeInfoExtensions::AddMinutes(TimeInfo(23, 30), 45), 0, 15},
      {"SpanDropsWholeDays", TimeInfoExtensions::ToTimeInfo(TimeSpan(1, 3, 4, 59)), 3, 4},
  };
}

class TimeInfoArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(TimeInfoArithmetic, GivesTheNormalizedTime) {
  EXPECT_EQ(GetParam().result.hours, GetParam().hours);
  EXPECT_EQ(GetParam().result.minutes, GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(TimeInfo, TimeInfoArithmetic, ::testing::ValuesIn(ArithmeticCases()),
                         [](const ::testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

TEST(TimeInfoTest, StoresValuesUnchangedAndPrintsPlainNumbers) {
  const TimeInfo raw(25, 70);
  EXPECT_EQ(raw.hours, 25);
  EXPECT_EQ(raw.minutes, 70);
  // 25 * 3600 + 70 * 60 = 94200, with no wrapping at 24 hours.
  EXPECT_EQ(raw.TotalSeconds(), 94200);
  EXPECT_EQ(TimeInfo(9, 5).ToString(), "9:5");
  EXPECT_EQ(TimeInfo(1, 30).ToTimeSpan(), TimeSpan(1, 30, 0));
  // Any int is accepted as an hour count, so the range is checked only on conversion to a
  // TimeSpan.
  EXPECT_THROW(TimeInfo(2147483647, 0).ToTimeSpan(), platform::ArgumentOutOfRangeException);
}

TEST(TimeInfoTest, ComparisonsLookAtHoursThenMinutes) {
  EXPECT_LT(TimeInfo(9, 59), TimeInfo(10, 0));
  EXPECT_GT(TimeInfo(10, 1), TimeInfo(10, 0));
  EXPECT_LE(TimeInfo(10, 0), TimeInfo(10, 0));
  EXPECT_GE(TimeInfo(10, 0), TimeInfo(10, 0));
  // 9:70 is the same moment as 10:10, yet it sorts before 10:00 because the hours decide first.
  // Normalize both sides when the moment matters.
  EXPECT_LT(TimeInfo(9, 70), TimeInfo(10, 0)) << "on the stored values";
}

TEST(TimeInfoTest, ClampAnswersOneOfTheInstances) {
  const TimeInfo min(6, 0);
  const TimeInfo max(8, 0);
  const TimeInfo early(5, 0);
  const TimeInfo late(9, 0);
  const TimeInfo inside(7, 0);
  // Addresses are compared because Clamp returns a reference to the object itself or to one of the
  // bounds, not a copy. The result must not outlive any of the three, so temporaries are no use as
  // bounds if it is kept.
  EXPECT_EQ(&early.Clamp(min, max), &min);
  EXPECT_EQ(&late.Clamp(min, max), &max);
  EXPECT_EQ(&inside.Clamp(min, max), &inside);
  EXPECT_EQ(&min.Clamp(min, max), &min);
}

TEST(TimeInfoTest, HasItsExactBytes) {
  // Out-of-range and negative values are stored as they are, so a round trip must not normalize
  // them.
  EXPECT_EQ(RecordBytes(TimeInfo(25, 70)), (Bytes{0xF5, 0x03, 0x19, 0x00, 0x00, 0x00, 0x46, 0x00, 0x00, 0x00}));
  const Bytes negative{0xF5, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xE2, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(RecordBytes(TimeInfo(-1, -30)), negative);
  const auto read = ReadRecord<TimeInfo>(negative);
  EXPECT_EQ(read->hours, -1);
  EXPECT_EQ(read->minutes, -30);
}

TEST(TimeComponentsTest, DateTimeAndSpanHaveTheirExactTicks) {
  const DateTimeComponent saved(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  const Bytes dateBytes{0x92, 0x13, 0x00, 0x40, 0xE4, 0x47, 0x02, 0x22, 0xC1, 0x08};
  EXPECT_EQ(RecordBytes(saved), dateBytes);
  const auto date = ReadRecord<DateTimeComponent>(dateBytes);
  // Equality ignores the kind: the saved UTC date and the unspecified one read back still compare
  // equal, so the kind needs its own check.
  EXPECT_EQ(date->dateTime, saved.dateTime);
  EXPECT_EQ(date->dateTime.Kind(), DateTimeKind::Unspecified) << "the kind is not kept";

  const TimeSpanComponent played(TimeSpan(1, 30, 0));
  const Bytes spanBytes{0xB3, 0x13, 0x00, 0x9C, 0xA6, 0x92, 0x0C, 0x00, 0x00, 0x00};
  EXPECT_EQ(RecordBytes(played), spanBytes);
  EXPECT_EQ(ReadRecord<TimeSpanComponent>(spanBytes)->timeSpan, played.timeSpan);
}

TEST(TimeComponentsTest, DateTimeComponentSplitsDateAndTime) {
  DateTimeComponent component;
  // 29 February exists in 2024 but not in 2023, where the same call throws instead of moving to 1
  // March.
  component.SetDateToGameStartDate(2024, 2, 29, 13, 45);
  EXPECT_EQ(component.dateTime, DateTime(2024, 2, 29, 13, 45, 0));
  EXPECT_EQ(component.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(component.TimeOfDay(), TimeSpan(13, 45, 0));
  EXPECT_THROW(component.SetDateToGameStartDate(2023, 2, 29, 0, 0), platform::ArgumentException);
}

TEST(TimeComponentsTest, TimeIntervalIsItsDaysHoursAndMinutes) {
  EXPECT_EQ(TimeInterval(2, 3, 4).GetTimeSpan(), TimeSpan(2, 3, 4, 0));
  EXPECT_THROW(TimeInterval(2147483647, 0, 0).GetTimeSpan(), platform::ArgumentOutOfRangeException);
}

class ElapsedTimeTest : public ::testing::Test {
 protected:
  // Must stay above engine: members are initialized in declaration order, and engine is built from
  // this pointer.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
};

TEST_F(ElapsedTimeTest, SumsSegmentsOfRealTime) {
  ElapsedTimeComponent elapsed;
  elapsed.FinishSegment();
  EXPECT_EQ(elapsed.GetElapsedTime(), 0.0f) << "finishing a closed segment changes nothing";

  elapsed.StartSegment();
  clock->Advance(2.5);
  EXPECT_FLOAT_EQ(elapsed.GetCurrentSegmentTime(), 2.5f);
  // The first 2.5 seconds go into the total and a new segment begins. One more second makes 3.5,
  // because the elapsed time includes the open segment; whole seconds are cut to 3.
  elapsed.StartSegment();  // closes the open one
  clock->Advance(1.0);
  EXPECT_FLOAT_EQ(elapsed.GetElapsedTime(), 3.5f);
  EXPECT_EQ(elapsed.GetElapsedSeconds(), 3);
  elapsed.FinishSegment();
  // With no segment open, these 10 seconds must not count.
  clock->Advance(10);
  EXPECT_FLOAT_EQ(elapsed.GetElapsedTime(), 3.5f);
}

TEST_F(ElapsedTimeTest, ASegmentStartedInTheFirstMomentsOfTheRunCounts) {
  ElapsedTimeComponent elapsed;
  // Starts the segment at 0.05 seconds, so a start time close to zero must not be mistaken for no
  // open segment.
  clock->Advance(0.05);
  elapsed.StartSegment();
  EXPECT_TRUE(elapsed.IsSegmentOpen());
  clock->Advance(1.0);
  elapsed.FinishSegment();
  EXPECT_FLOAT_EQ(elapsed.GetElapsedTime(), 1.0f);
}

TEST_F(ElapsedTimeTest, OnlyTheClosedTotalIsSavedAndTheOpenSegmentIsLost) {
  ElapsedTimeComponent elapsed;
  // With 12.5 seconds closed and 4 more in the open segment, the record holds only 12.5. Call
  // FinishSegment before saving if the open part has to be kept.
  elapsed.totalElapsedSeconds = 12.5f;
  elapsed.StartSegment();
  clock->Advance(4);
  const Bytes bytes{0x93, 0x13, 0x00, 0x00, 0x48, 0x41};
  EXPECT_EQ(RecordBytes(elapsed), bytes);
  const auto read = ReadRecord<ElapsedTimeComponent>(bytes);
  EXPECT_FALSE(read->IsSegmentOpen());
  EXPECT_FLOAT_EQ(read->GetElapsedTime(), 12.5f);
}

}  // namespace
}  // namespace core::testing
