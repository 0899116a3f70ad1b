#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/registry/RestrictAlias.h"

namespace core::testing {
namespace {

bool Holds(const std::vector<TypeAlias>& list, TypeAlias alias) {
  return std::find(list.begin(), list.end(), alias) != list.end();
}

// The entity layer names the families of its base classes; the lists hold the registered classes,
// the framework's and the tests' alike.
TEST(AliasFamiliesTest, EntityLayerFamiliesHoldTheirClasses) {
  const auto& entityTypes = RestrictAlias::EntityTypesAliases();
  const auto& controllers = RestrictAlias::ControllersAliases();
  const auto& components = RestrictAlias::ComponentsAliases();

  // Main controllers are entity types and never plain controllers.
  for (const TypeAlias main : {TypeAlias::Hero, TypeAlias::Npc}) {
    EXPECT_TRUE(Holds(entityTypes, main)) << static_cast<unsigned>(main);
    EXPECT_FALSE(Holds(controllers, main)) << static_cast<unsigned>(main);
  }
  for (const TypeAlias plain : {TypeAlias::RxController, TypeAlias::DisposableController, TypeAlias::MoneyController}) {
    EXPECT_TRUE(Holds(controllers, plain)) << static_cast<unsigned>(plain);
    EXPECT_FALSE(Holds(entityTypes, plain)) << static_cast<unsigned>(plain);
  }
  // Logics and behaviours are controllers of their own kinds, not entity controllers.
  EXPECT_FALSE(Holds(controllers, TypeAlias::StatModifierBuffLogic));
  EXPECT_FALSE(Holds(controllers, TypeAlias::PremiumCurrencyController));

  for (const TypeAlias component : {TypeAlias::TypeComponent, TypeAlias::InitializedComponent, TypeAlias::MultiReferencesComponent})
    EXPECT_TRUE(Holds(components, component)) << static_cast<unsigned>(component);
  for (const TypeAlias other : {TypeAlias::Entity, TypeAlias::EntityId, TypeAlias::ComponentsStructure, TypeAlias::RxController})
    EXPECT_FALSE(Holds(components, other)) << static_cast<unsigned>(other);
  EXPECT_EQ(&RestrictAlias::ComponentsAliases(), &components);
}

}  // namespace
}  // namespace core::testing
