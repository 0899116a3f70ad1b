#include <gtest/gtest.h>

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/ComponentsStructure.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "platform/core/Exceptions.h"

namespace core {
namespace {

TEST(ComponentsStructureTest, TypedAddsAndGetsByAlias) {
  ComponentsStructure store;
  const auto test = store.Add<TestComponent>();
  EXPECT_EQ(store.Get<TestComponent>(TypeAlias::TestComponent), test);
  // Under another alias the component is found by that alias only.
  const auto type = store.Add<TypeComponent>(TypeAlias::BlueprintComponent);
  EXPECT_EQ(store.Get<TypeComponent>(TypeAlias::BlueprintComponent), type);
  EXPECT_EQ(store.Get<TypeComponent>(TypeAlias::TypeComponent), nullptr);
  EXPECT_EQ(store.AliasAt(0), TypeAlias::BlueprintComponent);
  EXPECT_EQ(store.AliasAt(1), TypeAlias::TestComponent);

  EXPECT_THROW(store.Get<BlueprintComponent>(TypeAlias::BlueprintComponent), platform::InvalidCastException);
  EXPECT_THROW(store.Add<TestComponent>(), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(store.Size(), 2);
}

}  // namespace
}  // namespace core
