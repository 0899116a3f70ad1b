/*
 * Checks how registered classes are sorted into alias lists by their base class, and which choices
 * an attribute offers from those lists. A small class tree is registered through a registrar,
 * which also sets the membership rule of four lists; the tests then read the lists. The rules have
 * to be in place before a list is first read, because that read fixes it. The lists are shared by
 * the whole process, so no test here may rely on changing one.
 */
#include "framework/foundation/registry/RestrictAlias.h"

#include <gtest/gtest.h>

#include "framework/foundation/registry/TypeUtilities.h"

namespace core {
namespace {

// A small class tree standing in for the controllers and stats of the layers above.
class ControllerBase : public ITypeAlias {};
// Divides the controllers: classes derived from it count as entity types, and the other classes
// derived from ControllerBase as plain controllers.
class MainControllerBase : public ControllerBase {};
class StatBase : public ITypeAlias {};

class PlainController : public ControllerBase {
 public:
  static constexpr TypeAlias Alias = TypeAlias::RelationsController;
  PlainController() = default;
  explicit PlainController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};
// Appears in the lists as Tutorial, since they hold and sort aliases, not C++ class names.
class HeroType : public MainControllerBase {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Tutorial;
  HeroType() = default;
  explicit HeroType(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};
class NpcType : public MainControllerBase {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Npc;
  NpcType() = default;
  explicit NpcType(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};
// Derives from a listed entity type: listed as an entity type too, never as another controller.
class SpecialHeroType : public HeroType {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Scenario;
  SpecialHeroType() = default;
  explicit SpecialHeroType(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};
// A concrete, registered base: not a member of its own family.
class HappinessLike : public StatBase {
 public:
  static constexpr TypeAlias Alias = TypeAlias::HappinessStat;
  HappinessLike() = default;
  explicit HappinessLike(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};
class AgeLike : public HappinessLike {
 public:
  static constexpr TypeAlias Alias = TypeAlias::AgeStat;
  AgeLike() = default;
  explicit AgeLike(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

void RegisterRestrictAliasTestTypes(TypeRegistry& registry) {
  registry.Add<PlainController>();
  registry.Add<HeroType>();
  registry.Add<NpcType>();
  registry.Add<SpecialHeroType>();
  registry.Add<HappinessLike>();
  registry.Add<AgeLike>();
  RestrictAlias::SetMembership(RestrictAlias::List::EntityTypes, &RestrictAlias::DerivedFrom<MainControllerBase>);
  // The second argument is an exclusion. Without it the three classes under MainControllerBase
  // would be listed as controllers too, because that class itself derives from ControllerBase.
  RestrictAlias::SetMembership(RestrictAlias::List::Controllers,
                               &RestrictAlias::DerivedFrom<ControllerBase, MainControllerBase>);
  RestrictAlias::SetMembership(RestrictAlias::List::Stats, &RestrictAlias::DerivedFrom<StatBase>);
  // The named base is left out of its own list, so only AgeLike qualifies here, while the rule for
  // StatBase above takes in both HappinessLike and AgeLike.
  RestrictAlias::SetMembership(RestrictAlias::List::IntStats, &RestrictAlias::DerivedFrom<HappinessLike>);
}

// The comma expression runs AddRegistrar while this constant is initialised and then yields true.
const bool registered = (TypeUtilities::AddRegistrar(&RegisterRestrictAliasTestTypes), true);

TEST(RestrictAliasTest, ListsHoldDerivedClassesSortedByAliasName) {
  // By name: Npc, Scenario, Tutorial (by number it would be Scenario, Tutorial, Npc).
  EXPECT_EQ(RestrictAlias::EntityTypesAliases(),
            (std::vector<TypeAlias>{TypeAlias::Npc, TypeAlias::Scenario, TypeAlias::Tutorial}));
  EXPECT_EQ(RestrictAlias::ControllersAliases(), (std::vector<TypeAlias>{TypeAlias::RelationsController}));
  EXPECT_EQ(RestrictAlias::StatsAliases(), (std::vector<TypeAlias>{TypeAlias::AgeStat, TypeAlias::HappinessStat}));
  EXPECT_EQ(RestrictAlias::IntStatAliases(), (std::vector<TypeAlias>{TypeAlias::AgeStat}));
  // No library named these families' members: empty, never an error.
  EXPECT_TRUE(RestrictAlias::FloatStatAliases().empty());
  EXPECT_TRUE(RestrictAlias::ComponentsAliases().empty());
}

TEST(RestrictAliasTest, ListsAreFixedAfterTheirFirstRead) {
  // Reading the list first makes the test independent of the order in which tests run. The second
  // read returns the same vector object, so a reference to it can be kept.
  const std::vector<TypeAlias>& first = RestrictAlias::IntStatAliases();
  EXPECT_EQ(&first, &RestrictAlias::IntStatAliases());
  // The refused rule would have brought in HappinessStat as well. The list read afterwards still
  // holds AgeStat alone, so the failed call left no trace.
  EXPECT_THROW(RestrictAlias::SetMembership(RestrictAlias::List::IntStats, &RestrictAlias::DerivedFrom<StatBase>),
               platform::InvalidOperationException);
  EXPECT_EQ(RestrictAlias::IntStatAliases(), (std::vector<TypeAlias>{TypeAlias::AgeStat}));
}

TEST(RestrictAliasTest, AttributeChoices) {
  const RestrictAliasAttribute stats(AliasRestriction::Stats);
  EXPECT_EQ(stats.restriction, AliasRestriction::Stats);
  EXPECT_FALSE(stats.specifiedAliases.has_value());
  EXPECT_EQ(RestrictAlias::ChoicesFor(stats), RestrictAlias::StatsAliases());

  // Specified aliases keep the order given; sorted by name they would be Item, Npc, Pet. They also
  // need no class in this tree, as none here carries Pet or Item.
  const RestrictAliasAttribute specified{TypeAlias::Npc, TypeAlias::Pet, TypeAlias::Item};
  EXPECT_EQ(specified.restriction, AliasRestriction::Specified);
  EXPECT_EQ(RestrictAlias::ChoicesFor(specified), (std::vector<TypeAlias>{TypeAlias::Npc, TypeAlias::Pet, TypeAlias::Item}));
  // An empty list means that there is nothing to choose, not that the choice is unrestricted.
  EXPECT_EQ(RestrictAlias::ChoicesFor(RestrictAliasAttribute(std::vector<TypeAlias>{})), std::vector<TypeAlias>{});

  // Unlike the lists built from classes, this one is not sorted by name: Timer comes before
  // Target.
  EXPECT_EQ(RestrictAlias::ChoicesFor(RestrictAliasAttribute(AliasRestriction::RefContexts)),
            (std::vector<TypeAlias>{TypeAlias::Timer, TypeAlias::Target, TypeAlias::Stat, TypeAlias::StatModifier}));
  EXPECT_EQ(RestrictAlias::ChoicesFor(RestrictAliasAttribute(AliasRestriction::EntityTypes)),
            RestrictAlias::EntityTypesAliases());
}

}  // namespace
}  // namespace core
