/*
 * Checks where a scene object ends up when the controller of the entity linked to it is disabled.
 * The fixture writes a template file, starts the asset system on a two-entry database and makes
 * one Game dimension current; the tests then link an object to a fresh hero through Presented and
 * call Disable. The outcome depends on the object's origin and on whether the asset system still
 * lives: back to the pool, left in place, or destroyed.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

using nlohmann::json;

// A running asset system with the template "Marker", and a live Game dimension.
class EntitySceneObjectReleaseTest : public AssetWorld {
 protected:
  void SetUp() override {
    WriteJson("resources/templates/Marker.json", json{{"name", "MarkerTemplate"}, {"components", {{{"kind", "Probe"}}}}});
    Start(Database({{{"assetId", "Marker"}, {"assetLoadType", "Resources"}, {"location", "templates/Marker.json"},
                     {"type", "platform::SceneObject"}},
                    {{"assetId", "Lamp"}, {"assetLoadType", "Project"}, {"type", "core::EntityBuilder"},
                     {"asset", {{"componentBuilders", json::array({{{"component", "SceneObjectLinkComponent"}, {"value", {{"typeAlias", 1}, {"number", 7}}}}})}}}}}));
    // The source captures this, so TearDown has to clear it before the fixture dies, or a later
    // lookup would call into a destroyed object.
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
    Dimension::SetCurrent(game);
  }
  void TearDown() override {
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
    Dimension::SetTempDimension(nullptr);
  }

  // A Hero entity presented by a new instance of Marker.
  std::shared_ptr<HeroController> Presented(const std::shared_ptr<platform::SceneObject>& instance) {
    auto hero = ECF::CreateWithNewEntity<HeroController>();
    EntityBindingsUtility::LinkSceneObject(*hero->GetEntity(), instance);
    return hero;
  }

  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
};

TEST_F(EntitySceneObjectReleaseTest, DisablingGivesTheObjectBackToThePoolUnlessItBelongsToTheScene) {
  const auto instance = AssetSystem::GetAsset("Marker", {1, 2, 3}, platform::Quaternion::Identity(), nullptr);
  instance->SetActive(true);
  Presented(instance)->Disable();
  EXPECT_FALSE(instance->IsDestroyed());
  EXPECT_FALSE(instance->ActiveSelf());
  EXPECT_EQ(instance->Parent(), AssetPool::Instance()->GetSceneObject());
  // Asking for the same id again yields the very instance just released, which proves reuse and
  // not mere hiding.
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), instance);

  // The blueprint's SceneObjectLinkComponent, read from designer data, keeps a placed object where it is.
  const auto placed = platform::SceneObject::Create("Lamp");
  const auto lamp = Presented(placed);
  // Presented attaches no blueprint, so this ties the entity to Lamp and lets GetShared find the
  // link component there. It must happen before Disable, which decides the object's fate.
  lamp->GetEntity()->AddOrReplace(std::make_shared<BlueprintComponent>("Lamp"));
  const auto link = lamp->GetEntity()->GetShared<SceneObjectLinkComponent>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->SceneObjectId(), 30);
  lamp->Disable();
  EXPECT_TRUE(placed->ActiveSelf());
  EXPECT_EQ(placed->Parent(), nullptr);
  // The placed object survives, but its link to the entity is cut.
  EXPECT_EQ(EntityBindingsUtility::Entity(*placed), nullptr);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EntitySceneObjectReleaseTest, OnceTheAssetSystemIsGoneReleasedObjectsAreDestroyed) {
  const auto instance = AssetSystem::GetAsset("Marker");
  const auto hero = Presented(instance);
  // The order matters: the hero still holds the instance when the system goes, so Disable has no
  // pool to return it to.
  assetSystemObject.lock()->Destroy();
  hero->Disable();
  EXPECT_TRUE(instance->IsDestroyed());
}

}  // namespace
}  // namespace core::testing
