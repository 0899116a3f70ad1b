/*
 * Checks a generator that draws each whole number of an inclusive range once, in random order, and
 * then reports that none is left. The fixture replaces the engine's random source with a script,
 * so each test queues the raw draws it expects and can inspect the bounds that were asked for.
 */
#include "framework/foundation/utilities/RandomMinMaxInclusive.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/core/EngineRandom.h"
#include "platform/core/Exceptions.h"
#include "tests/support/ScriptedRandomRange.h"

namespace core {
namespace {

using testsupport::ScriptedRandomRange;

class RandomMinMaxInclusiveTest : public ::testing::Test {
 protected:
  // The source is global, so TearDown has to remove it. GoogleTest builds a new fixture for each
  // test, which gives each one an empty script.
  void SetUp() override { platform::EngineRandom::Set(engine); }
  void TearDown() override { platform::EngineRandom::Set(nullptr); }
  std::shared_ptr<ScriptedRandomRange> engine = std::make_shared<ScriptedRandomRange>();
};

TEST_F(RandomMinMaxInclusiveTest, DrawsEveryValueOnceThenReportsExhaustion) {
  RandomMinMaxInclusive random(3, 5);
  // 4, then 4 again (redrawn) and 5, then 3.
  engine->Int(4).Int(4).Int(5).Int(3);
  std::int32_t number = 0;
  ASSERT_TRUE(random.RollNewRandom(number));
  EXPECT_EQ(number, 4);
  ASSERT_TRUE(random.RollNewRandom(number));
  EXPECT_EQ(number, 5);
  ASSERT_TRUE(random.RollNewRandom(number));
  EXPECT_EQ(number, 3);
  EXPECT_FALSE(random.RollNewRandom(number));
  // A failed roll overwrites the number with -1. Since -1 can also be a valid draw in a range with
  // negative numbers, callers must go by the return value.
  EXPECT_EQ(number, -1);
  EXPECT_EQ(random.PreviousGenerated(), (std::vector<std::int32_t>{4, 5, 3}));
  // The engine's upper bound is exclusive, so the range 3 to 5 is requested as 3 and 6.
  for (const auto& call : engine->intCalls) EXPECT_EQ(call, (ScriptedRandomRange::IntCall{3, 6}));
  EXPECT_TRUE(engine->Exhausted());
}

TEST_F(RandomMinMaxInclusiveTest, SingleValueRange) {
  RandomMinMaxInclusive random(7, 7);
  engine->Int(7);
  std::int32_t number = 0;
  EXPECT_TRUE(random.RollNewRandom(number));
  EXPECT_EQ(number, 7);
  EXPECT_FALSE(random.RollNewRandom(number));
  EXPECT_EQ(number, -1);
}

TEST_F(RandomMinMaxInclusiveTest, RangesThatCannotBeDrawnAreRefused) {
  EXPECT_THROW(RandomMinMaxInclusive(5, 4), platform::ArgumentOutOfRangeException);
  // The exclusive bound would be INT_MAX + 1, which does not fit in an int32. INT_MAX - 1 is
  // therefore the highest maximum, as in the wide range below.
  EXPECT_THROW(RandomMinMaxInclusive(0, INT_MAX), platform::ArgumentOutOfRangeException);
  // A wide range is fine: nothing is allocated for values never drawn.
  RandomMinMaxInclusive wide(INT_MIN, INT_MAX - 1);
  engine->Int(INT_MIN);
  std::int32_t number = 0;
  EXPECT_TRUE(wide.RollNewRandom(number));
  EXPECT_EQ(number, INT_MIN);
}

}  // namespace
}  // namespace core
