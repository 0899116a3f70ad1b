/*
 * Pins the numbers and names of the type aliases and the numbers of the dimensions. The tests walk
 * the whole name table, then look values up in both directions, from number to name and from name
 * to number. Adding or renumbering an alias means updating the expected totals and ranges here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/registry/TypeAliasEqualityComparer.h"
#include "framework/foundation/registry/TypeAliasNames.h"

namespace core {
namespace {

TEST(TypeAliasTest, NamesAreUniqueAndInValueOrder) {
  const auto& names = AllTypeAliasNames();
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(seen.insert(names[i].name).second) << names[i].name;
    if (i > 0) {
      // Strictly less, so two names cannot share one value either.
      EXPECT_LT(names[i - 1].alias, names[i].alias) << names[i].name;
    }
  }
  // The five ranges in the next test hold 20 + 20 + 46 + 61 + 107 = 254 names; None, Unsorted and
  // NoneMax bring the total to 257.
  EXPECT_EQ(seen.size(), 257u);
}

TEST(TypeAliasTest, RangesAreDenseAndNamedExactly) {
  struct Range {
    unsigned first;
    unsigned last;
  };
  for (const Range range : {Range{1000, 1019}, Range{3000, 3019}, Range{5000, 5045}, Range{10000, 10060}, Range{20000, 20106}})
    for (unsigned value = range.first; value <= range.last; ++value)
      EXPECT_TRUE(NameOfTypeAlias(static_cast<TypeAlias>(value)).has_value()) << value;

  const std::pair<std::string_view, unsigned> spotChecks[] = {
      {"None", 0},           {"Entity", 1001},          {"SerializationContext", 1008}, {"Owner", 1019},
      {"RxController", 3000}, {"LocalizationController", 3019}, {"IntStat", 5045}, {"ReservedExpanses", 10035},
      {"GameEffectsBuffLogic", 10060}, {"GameEffectResult", 20106}, {"Unsorted", 50000}, {"NoneMax", 65535},
  };
  for (const auto& [name, value] : spotChecks) {
    ASSERT_TRUE(TypeAliasFromName(name).has_value()) << name;
    EXPECT_EQ(static_cast<unsigned>(*TypeAliasFromName(name)), value) << name;
  }
  // Lookup by name is case-sensitive, and 1020, one past the end of the first range, has no name.
  EXPECT_FALSE(TypeAliasFromName("reservedExpanses").has_value());
  EXPECT_FALSE(NameOfTypeAlias(static_cast<TypeAlias>(1020)).has_value());
}

TEST(TypeAliasTest, ComparerHashesTheUnsignedValue) {
  const TypeAliasEqualityComparer comparer;
  // All 16 bits are set, so a hash taken from a signed 16-bit value would be -1.
  EXPECT_EQ(comparer.GetHashCode(TypeAlias::NoneMax), 65535);
  EXPECT_EQ(comparer.GetHashCode(TypeAlias::None), 0);
  EXPECT_TRUE(comparer.Equals(TypeAlias::Entity, static_cast<TypeAlias>(1001)));
  EXPECT_FALSE(comparer.Equals(TypeAlias::Entity, TypeAlias::EntityId));
}

TEST(DimensionNameTest, ValuesAsSaved) {
  // These numbers go into saved data, so changing one would make existing saves point to another
  // dimension or to none.
  EXPECT_EQ(static_cast<int>(DimensionName::Application), 10);
  EXPECT_EQ(static_cast<int>(DimensionName::AppTemp), 20);
  EXPECT_EQ(static_cast<int>(DimensionName::Game), 30);
  EXPECT_EQ(static_cast<int>(DimensionName::GameTemp), 35);
  EXPECT_EQ(static_cast<int>(DimensionName::Test), 1000);
}

}  // namespace
}  // namespace core
