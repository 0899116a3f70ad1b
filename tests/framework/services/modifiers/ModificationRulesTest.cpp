/*
 * Tables of cases pin the arithmetic of NumericalModifierSettings::ModifyStat for float, int and
 * bool stats. Settings() makes the operand set for a rule, a stat gets its base and current value
 * written straight into its fields, and ModifyStat then changes the current value. Float results
 * are compared exactly, so a change in rounding or in the order of operations shows up as a
 * failure.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "framework/services/modifiers/NumericalModifierSettings.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/services/stats/StatTestTypes.h"

namespace core::testing {
namespace {

// Writes the amount into all three operands, so a case needs to name only its rule and the rule
// alone decides which operand is read.
NumericalModifierSettings Settings(ModificationRule rule, float amount) {
  NumericalModifierSettings settings;
  settings.modificationRule = rule;
  settings.multiplier = amount;
  settings.constant = amount;
  settings.valueToSet = amount;
  return settings;
}

TEST(ModificationRulesTest, FloatRulesInSinglePrecision) {
  struct Case {
    const char* name;
    ModificationRule rule;
    float amount, base, current, expected;
  };
  // The share of the base is added to the current value: amount 0.5, base 10 and current 15 give
  // 15 + 0.5 × 10 = 20. Multiply ignores the base, so 2 on current 15 gives 30.
  const Case cases[] = {
      {"multiply", ModificationRule::Multiply, 1.5f, 10, 10, 15},
      {"multiply reads the current value", ModificationRule::Multiply, 2, 10, 15, 30},
      {"add a share of the base to the current value", ModificationRule::AddOrSubtractFromBase, 0.5f, 10, 15, 20},
      {"subtract a share of the base", ModificationRule::AddOrSubtractFromBase, -0.25f, 8, 8, 6},
      {"add a constant", ModificationRule::AddOrSubtractConstant, -1.7f, 7, 7, 7.0f + -1.7f},
      {"set a value", ModificationRule::SetToValue, 3.9f, 10, 12, 3.9f},
      // 0.1 × 3 is formed in single precision before it is added: no fused multiply-add.
      {"product rounded before the sum", ModificationRule::AddOrSubtractFromBase, 0.1f, 3, 0.7f, 0.7f + 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HappinessStat stat;
    // The fields are set directly so that base and current can differ before the rule runs, as
    // they do once an earlier modifier has been applied.
    stat.baseValue = c.base;
    stat.currentValue = c.current;
    Settings(c.rule, c.amount).ModifyStat(stat);
    EXPECT_EQ(stat.Current(), c.expected);
    // A rule may change only the current value; the base must survive, since later rebuilds start
    // from it.
    EXPECT_EQ(stat.Base(), c.base);
  }
}

TEST(ModificationRulesTest, IntRulesConvertToSingleAndTruncateTowardZero) {
  struct Case {
    const char* name;
    ModificationRule rule;
    float amount;
    std::int32_t base, current, expected;
  };
  // The constant is truncated before it is added: -1.7 becomes -1 and 7 - 1 = 6, whereas
  // truncating the sum 5.3 would give 5. A multiplication is truncated afterwards: 0.5 × 7 = 3.5
  // gives 3.
  const Case cases[] = {
      {"multiply 0.5 of 7", ModificationRule::Multiply, 0.5f, 7, 7, 3},
      {"multiply -0.5 of 7 truncates toward zero", ModificationRule::Multiply, -0.5f, 7, 7, -3},
      {"constant -1.7 on 7", ModificationRule::AddOrSubtractConstant, -1.7f, 7, 7, 6},
      {"set 3.9", ModificationRule::SetToValue, 3.9f, 10, 12, 3},
      {"set -3.9", ModificationRule::SetToValue, -3.9f, 10, 12, -3},
      // From the current value, as the float rule does: what came before is kept.
      {"share of the base on top of the current value", ModificationRule::AddOrSubtractFromBase, 0.5f, 10, 15, 20},
      {"share of an odd base", ModificationRule::AddOrSubtractFromBase, 0.5f, 7, 7, 10},
      {"16777217 is not a single: the operand rounds first", ModificationRule::Multiply, 1, 16777217, 16777217, 16777216},
      {"a product no int holds gives the minimum", ModificationRule::Multiply, 1e10f, 5, 5,
       std::numeric_limits<std::int32_t>::min()},
      {"NaN gives the minimum", ModificationRule::SetToValue, std::numeric_limits<float>::quiet_NaN(), 0, 0,
       std::numeric_limits<std::int32_t>::min()},
      {"the sum wraps", ModificationRule::AddOrSubtractConstant, 1, 0, std::numeric_limits<std::int32_t>::max(),
       std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgeStat stat;
    stat.baseValue = c.base;
    stat.currentValue = c.current;
    Settings(c.rule, c.amount).ModifyStat(stat);
    EXPECT_EQ(stat.Current(), c.expected);
  }
}

TEST(ModificationRulesTest, BoolStatsAreLeftAloneAndAnUnknownRuleRaises) {
  FlagStat flag;
  flag.currentValue = true;
  // Setting 0 would turn the flag off if the rule were applied to a bool, so a flag that is still
  // true shows that it was not.
  Settings(ModificationRule::SetToValue, 0).ModifyStat(flag);
  EXPECT_TRUE(flag.Current());

  AgeStat age;
  // One value above the known rules is tried on the int stat and one below them on the float stat,
  // so both numeric paths must reject a rule they do not know.
  EXPECT_THROW(Settings(static_cast<ModificationRule>(4), 1).ModifyStat(age), platform::ArgumentOutOfRangeException);
  HappinessStat happiness;
  EXPECT_THROW(Settings(static_cast<ModificationRule>(-1), 1).ModifyStat(happiness), platform::ArgumentOutOfRangeException);
}

TEST(ModificationRulesTest, EditorShowsTheFieldOfTheRule) {
  EXPECT_TRUE(Settings(ModificationRule::Multiply, 1).ShowMultiplier());
  EXPECT_TRUE(Settings(ModificationRule::AddOrSubtractFromBase, 1).ShowMultiplier());
  EXPECT_TRUE(Settings(ModificationRule::AddOrSubtractConstant, 1).ShowConstant());
  EXPECT_TRUE(Settings(ModificationRule::SetToValue, 1).ShowSetToValue());
  EXPECT_FALSE(Settings(ModificationRule::SetToValue, 1).ShowMultiplier());
  // The default multiplier of 1 leaves a value unchanged under Multiply.
  EXPECT_EQ(NumericalModifierSettings().multiplier, 1.0f);
}

}  // namespace
}  // namespace core::testing
