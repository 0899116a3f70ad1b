/*
 * Checks the random number source: sequences repeat for one seed, whole numbers exclude the upper
 * bound and real numbers may include it. The last test covers EngineRandom, which hands out one
 * shared range that can be replaced by a scripted one.
 */
#include "platform/core/RandomRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/EngineRandom.h"
#include "tests/support/ScriptedRandomRange.h"

namespace platform {
namespace {

TEST(RandomRangeTest, OneSeedGivesOneSequence) {
  RandomRange first(42);
  RandomRange second(42);
  RandomRange other(43);
  std::vector<int> a, b, c;
  for (int i = 0; i < 32; ++i) {
    a.push_back(first.Range(0, 1000000));
    b.push_back(second.Range(0, 1000000));
    c.push_back(other.Range(0, 1000000));
  }
  EXPECT_EQ(a, b);
  // Over 32 draws from a million values, two seeds giving the same list by chance is practically
  // ruled out.
  EXPECT_NE(a, c);
}

TEST(RandomRangeTest, WholeNumbersNeverReachTheUpperBound) {
  RandomRange range(7);
  std::set<int> seen;
  // Two thousand draws over five values make it all but certain that each turns up, so the set
  // shows both that -2 is reachable and that 3 is not.
  for (int i = 0; i < 2000; ++i) {
    const int value = range.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomRangeTest, EmptyAndExtremeWholeRanges) {
  RandomRange range(1);
  EXPECT_EQ(range.Range(5, 5), 5);
  // An empty or reversed whole range gives its first argument instead of failing.
  EXPECT_EQ(range.Range(5, 4), 5);
  EXPECT_EQ(range.Range(9, 10), 9);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 4294967295, which does not fit in an int, so it must not be
    // worked out in one.
    const int value = range.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(RandomRangeTest, RealNumbersStayWithinBothBounds) {
  RandomRange range(3);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float value = range.Range(0.25f, 0.75f);
    ASSERT_GE(value, 0.25f);
    ASSERT_LE(value, 0.75f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.26f);
  EXPECT_GT(highest, 0.74f);
  EXPECT_EQ(range.Range(2.0f, 2.0f), 2.0f);
  // Reversed real bounds still give a value between the two, unlike reversed whole ones.
  const float reversed = range.Range(1.0f, -1.0f);
  EXPECT_GE(reversed, -1.0f);
  EXPECT_LE(reversed, 1.0f);
}

TEST(EngineRandomTest, InstalledRangeServesEveryDrawUntilReplaced) {
  auto scripted = std::make_shared<testsupport::ScriptedRandomRange>();
  scripted->Int(4).Float(testsupport::ScriptedRandomRange::Bound::Highest);
  EngineRandom::Set(scripted);
  EXPECT_EQ(EngineRandom::Range().Range(0, 10), 4);
  EXPECT_EQ(EngineRandom::Range().Range(0.0f, 2.5f), 2.5f);
  // Passing null drops the script and brings back a working default range, which the draw below
  // uses. The test's own pointer keeps the script alive for the check.
  EngineRandom::Set(nullptr);
  EXPECT_TRUE(scripted->Exhausted());
  const int value = EngineRandom::Range().Range(0, 3);
  EXPECT_GE(value, 0);
  EXPECT_LT(value, 3);
}

}  // namespace
}  // namespace platform
