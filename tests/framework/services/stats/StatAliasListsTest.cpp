/*
 * Checks that the alias lists given by RestrictAlias place stat aliases in the right family. Int
 * and float stats are kept in separate lists, and a wider list also takes in aliases outside both.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/registry/RestrictAlias.h"
#include "tests/framework/services/stats/StatTestTypes.h"

namespace core::testing {
namespace {

bool Holds(const std::vector<TypeAlias>& list, TypeAlias alias) { return std::find(list.begin(), list.end(), alias) != list.end(); }

// The absence checks matter as much as the presence ones, because an alias in both numeric
// families would pass the positive checks alone.
TEST(StatAliasListsTest, StatsDeclaredByAliasAloneJoinTheirFamilies) {
  const auto& ints = RestrictAlias::IntStatAliases();
  const auto& floats = RestrictAlias::FloatStatAliases();
  const auto& stats = RestrictAlias::StatsAliases();
  EXPECT_TRUE(Holds(ints, TypeAlias::AgeStat));
  EXPECT_TRUE(Holds(ints, TypeAlias::MoneyStat));
  EXPECT_FALSE(Holds(ints, TypeAlias::HappinessStat));
  EXPECT_TRUE(Holds(floats, TypeAlias::HappinessStat));
  EXPECT_FALSE(Holds(floats, TypeAlias::AgeStat));
  // The alias is streamed as a number to show which one of the loop failed.
  for (const TypeAlias alias : {TypeAlias::AgeStat, TypeAlias::HappinessStat, TypeAlias::Unsorted, TypeAlias::TimersComponent})
    EXPECT_TRUE(Holds(stats, alias)) << static_cast<int>(alias);
  EXPECT_FALSE(Holds(stats, TypeAlias::StatIdComponent));
  // Compares addresses, not contents, so references taken earlier stay usable after later reads.
  EXPECT_EQ(&RestrictAlias::IntStatAliases(), &ints) << "the same list on every read";
}

}  // namespace
}  // namespace core::testing
