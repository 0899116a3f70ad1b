/*
 * Checks the component store on its own: adding and getting by alias, then saving, loading and
 * releasing it. Components sit in ascending alias order, and the alias used as key may differ from
 * the class's own one. After loading, each component must be owned separately, so that one can
 * outlive the store while another dies with it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/ComponentsStructure.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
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
  // Order follows the alias, not the time of adding: the component filed second is at index 0.
  EXPECT_EQ(store.AliasAt(0), TypeAlias::BlueprintComponent);
  EXPECT_EQ(store.AliasAt(1), TypeAlias::TestComponent);

  // An alias that is absent gives null, but a component of another class under it raises. Adding
  // to an occupied alias raises too, and the size stays 2.
  EXPECT_THROW(store.Get<BlueprintComponent>(TypeAlias::BlueprintComponent), platform::InvalidCastException);
  EXPECT_THROW(store.Add<TestComponent>(), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(store.Size(), 2);
}

// A loaded store's components share their memory but not their lifetimes: each answers its own
// shared_from_this and dies with its own last holder, as a component made alone does.
TEST(ComponentsStructureTest, LoadedComponentsKeepTheirOwnOwnership) {
  ComponentsStructure saved;
  saved.Add(std::make_shared<TypeComponent>(TypeAlias::Npc));
  saved.Add(std::make_shared<BlueprintComponent>("a blueprint name longer than the small-string buffer"));
  saved.Add<TestComponent>()->testString = "another text longer than the small-string buffer";
  BinaryWriter writer;
  BinarySerializerRuntime::Serialize(saved, writer, nullptr);

  BinaryReader reader(writer.Bytes());
  auto loaded = BinarySerializerRuntime::Deserialize<ComponentsStructure>(reader, nullptr);
  ASSERT_EQ(loaded->Size(), 3);
  for (int i = 0; i < loaded->Size(); ++i) EXPECT_EQ(loaded->ElementAt(i)->shared_from_this(), loaded->ElementAt(i)) << i;

  const auto blueprint = loaded->Get<BlueprintComponent>(TypeAlias::BlueprintComponent);
  // A weak pointer adds no owner, so after the reset it shows whether anything else still kept the
  // component alive.
  const std::weak_ptr<Component> test = loaded->Get(TypeAlias::TestComponent);
  loaded.reset();
  EXPECT_TRUE(test.expired());
  // The strong pointer taken before the reset is now the blueprint component's holder, and its
  // text must still be readable.
  EXPECT_EQ(blueprint->blueprintName, "a blueprint name longer than the small-string buffer");
}

}  // namespace
}  // namespace core
