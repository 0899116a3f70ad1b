/*
 * Checks the static lookups through which blueprints, blueprint creators, text assets and pick
 * strategies are found by id. They give null before the asset system starts, answer from its
 * database while it lives, and give null again once its object is destroyed. A second test starts
 * incomplete templates and expects the start to throw.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

using nlohmann::json;

class AssetLookupsTest : public AssetWorld {};

TEST_F(AssetLookupsTest, TheAssetSystemAnswersTheLowerLayersLookupsWhileItLives) {
  EXPECT_EQ(BlueprintLookup::Find("Plain"), nullptr);
  // All three are Project rows with the asset inside the row, so the test needs no files on disk.
  Start(Database({{{"assetId", "Plain"}, {"assetLoadType", "Project"}, {"type", "core::EntityBuilder"}, {"asset", {{"componentBuilders", json::array()}}}},
                  {{"assetId", "Text"}, {"assetLoadType", "Project"}, {"type", "platform::TextAsset"}, {"asset", "abc"}},
                  {{"assetId", "Nobody"}, {"assetLoadType", "Project"}, {"type", "core::testing::NoPickStrategy"}, {"asset", json::object()}}}));

  const auto blueprint = BlueprintLookup::Find("Plain");
  ASSERT_NE(blueprint, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<const EntityBuilder>(blueprint)->Name(), "Plain");
  EXPECT_EQ(BlueprintCreatorLookup::Find("Plain")->CreateEntity()->BlueprintId(), "Plain");
  EXPECT_EQ(TextAssetLookup::Find("Text")->Text(), "abc");
  const auto strategy = EntityPickStrategyLookup::Find("Nobody");
  // Must come before the pick: this strategy answers null for the filter, which could otherwise be
  // confused with a lookup that found nothing.
  ASSERT_NE(strategy, nullptr);
  EXPECT_EQ(strategy->PickEntity(EntityFilter()), nullptr);
  // The id exists but belongs to a text asset, so this gives null with a type error instead of a
  // missing-row error.
  EXPECT_EQ(EntityPickStrategyLookup::Find("Text"), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Ассет Text не является типом EntityPickStrategy"});

  // The same ids that were just found must now give null, so the lookups may not keep answering
  // from a destroyed system.
  assetSystemObject.lock()->Destroy();
  EXPECT_EQ(BlueprintLookup::Find("Plain"), nullptr);
  EXPECT_EQ(TextAssetLookup::Find("Text"), nullptr);
  EXPECT_EQ(EntityPickStrategyLookup::Find("Nobody"), nullptr);
}

}  // namespace
}  // namespace core::testing

namespace core::testing {
namespace {

TEST_F(AssetLookupsTest, ATemplateWithoutPoolOrDatabaseFailsTheStart) {
  const auto withoutPool = platform::SceneObject::CreateTemplate("AssetSystem");
  // This template has a database but no pool; the second one below has a pool child but no
  // database. Each lacks one thing, so each throw has one cause.
  withoutPool->AddComponent<AssetSystem>()->assetDatabase = Database({});
  EXPECT_THROW(Start(*withoutPool), platform::InvalidOperationException);
  // The failed start leaves its object in the scene, so it is destroyed before the second attempt.
  assetSystemObject.lock()->Destroy();

  const auto withoutDatabase = platform::SceneObject::CreateTemplate("AssetSystem");
  withoutDatabase->AddComponent<AssetSystem>();
  platform::SceneObject::Create("AssetPool", withoutDatabase)->AddComponent<AssetPool>();
  EXPECT_THROW(Start(*withoutDatabase), platform::InvalidOperationException);
  // Not initialized: the static operations refuse instead of reaching empty caches.
  EXPECT_THROW(AssetSystem::GetAsset("Anything"), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core::testing
