/*
 * Checks how scene objects are made from templates, released and handed out again.
 * AssetSystem::GetAsset() serves a waiting instance from the queue kept under the asset's name, or
 * makes a new one from a cached template. Release() switches an object off, moves it under the
 * pool's object and puts it at the end of the queue for its present name. The tests follow single
 * objects by pointer through these steps, so the order of the calls in them matters.
 */
#include <gtest/gtest.h>

#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;
using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

// Templates "Marker" (a Probe of value 5, a child) and "Tagged" (a Tag), as template files.
class AssetPoolTest : public AssetWorld {
 protected:
  void SetUp() override {
    // In these nested lists the outermost brace makes the array, the next the object and the
    // innermost the pair: {{{"name", "Label"}}} is an array with one object. One brace fewer would
    // give a bare object.
    WriteJson("resources/templates/Marker.json",
          json{{"name", "MarkerTemplate"},
               {"components", {{{"kind", "Probe"}, {"fields", {{"value", 5}}}}}},
               {"children", {{{"name", "Label"}}}}});
    WriteJson("resources/templates/Tagged.json", json{{"name", "Tagged"}, {"components", {{{"kind", "Tag"}}}}});
    system = Start(Database({Template("Marker"), Template("Tagged")}));
    // The pool is part of what Start() creates, so it can be fetched only afterwards.
    pool = AssetPool::Instance();
  }

  // The location follows from the id: "Marker" gives templates/Marker.json, which must match the
  // files written in SetUp().
  static json Template(const std::string& id) {
    return {{"assetId", id}, {"assetLoadType", "Resources"}, {"location", "templates/" + id + ".json"}, {"type", "platform::SceneObject"}};
  }

  std::shared_ptr<AssetSystem> system;
  std::shared_ptr<AssetPool> pool;
};

TEST_F(AssetPoolTest, InstancesAreInactiveNamedByTheirIdAndMadeFromOneCachedTemplate) {
  const auto first = AssetSystem::GetAsset("Marker");
  ASSERT_NE(first, nullptr);
  // An instance takes the asset id as its name, not the template's own "MarkerTemplate". Release()
  // files by name, so this is what brings it back to the right queue.
  EXPECT_EQ(first->Name(), "Marker");
  EXPECT_FALSE(first->ActiveSelf());
  // When no parent argument is given, a first instance is put under the asset system's object.
  EXPECT_EQ(first->Parent(), system->GetSceneObject());
  EXPECT_EQ(first->GetComponent<ProbeBehaviour>()->value, 5);
  ASSERT_EQ(first->Children().size(), 1u);

  const auto prototype = AssetSystem::SceneObjectReference("Marker");
  EXPECT_TRUE(prototype->IsTemplate());
  EXPECT_TRUE(prototype->ActiveSelf());
  EXPECT_EQ(prototype->Name(), "MarkerTemplate");
  // The same pointer twice shows that the template is read once and kept. It stays active itself
  // although its instances start inactive.
  EXPECT_EQ(AssetSystem::SceneObjectReference("Marker"), prototype);
  EXPECT_EQ(AssetSystem::ComponentReference<ProbeBehaviour>("Marker"), prototype->GetComponent<ProbeBehaviour>());

  const auto parent = SceneObject::Create("Parent");
  const auto probe = AssetSystem::GetAsset<ProbeBehaviour>("Marker", parent);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetSceneObject()->Parent(), parent);
  EXPECT_FALSE(probe->GetSceneObject()->ActiveSelf());
  // No parent is the root of the scene, not the asset system's own object.
  const auto atRoot = AssetSystem::GetAsset<ProbeBehaviour>("Marker", nullptr);
  ASSERT_NE(atRoot, nullptr);
  EXPECT_EQ(atRoot->GetSceneObject()->Parent(), nullptr);
  EXPECT_EQ(atRoot->GetSceneObject()->GetScene(), parent->GetScene());

  // The component is missing on the template itself, so the message speaks of the template. A
  // pooled instance without the component gets a different wording, tested further down.
  EXPECT_EQ(AssetSystem::GetAsset<TagBehaviour>("Marker"), nullptr);
  EXPECT_EQ(log.Errors(), Lines{"Нет компонента TagBehaviour на шаблоне Marker"});
}

TEST_F(AssetPoolTest, ReleasedInstancesComeBackOldestFirstAndDestroyedOnesAreSkipped) {
  const auto first = AssetSystem::GetAsset("Marker");
  const auto second = AssetSystem::GetAsset("Marker");
  const auto third = AssetSystem::GetAsset("Marker");
  // Switched on so that the check after the release shows Release() turning it off.
  first->SetActive(true);
  AssetSystem::Release(first);
  AssetSystem::Release(second);
  AssetSystem::Release(third);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), pool->GetSceneObject());

  // The queue is first, second, third. This call takes first; second is then destroyed and passed
  // over, so the next call gives third and leaves the queue empty.
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), first);
  EXPECT_EQ(first->Parent(), pool->GetSceneObject());  // handed out unchanged
  second->Destroy();
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), third);
  // With the queue empty a new instance is made. The queue already exists, so it ends up under the
  // pool's object, not under the asset system's as a first instance does.
  const auto fresh = AssetSystem::GetAsset("Marker");
  EXPECT_NE(fresh, first);
  EXPECT_NE(fresh, third);
  EXPECT_EQ(fresh->Parent(), pool->GetSceneObject());
  EXPECT_TRUE(log.Empty());
}

TEST_F(AssetPoolTest, ReleaseFilesAnObjectUnderItsPresentName) {
  const auto renamed = AssetSystem::GetAsset("Marker");
  renamed->SetName("Renamed");
  AssetSystem::Release(renamed);
  EXPECT_TRUE(pool->HasPoolOfAssets("Renamed"));
  // No asset has the id "Renamed". The answer comes from the queue alone, which is looked at
  // before the database.
  EXPECT_EQ(AssetSystem::GetAsset("Renamed"), renamed);

  const auto stranger = SceneObject::Create("Stranger");
  AssetSystem::Release(stranger);
  EXPECT_EQ(AssetSystem::GetAsset("Stranger"), stranger);
  // The queue now exists and is empty: the pool answers alone, and without a cached template that is
  // nothing, with no word from the database.
  EXPECT_EQ(AssetSystem::GetAsset("Stranger"), nullptr);
  EXPECT_TRUE(log.Empty());
}

TEST_F(AssetPoolTest, ASecondReleaseOfAWaitingInstanceIsIgnored) {
  const auto instance = AssetSystem::GetAsset("Marker");
  AssetSystem::Release(instance);
  // If the second release were queued too, the same object would be handed to two callers. The
  // last check therefore expects a different object.
  AssetSystem::Release(instance);
  EXPECT_EQ(log.Errors(), Lines{"The instance Marker is already waiting in the asset pool; released again, it is ignored"});
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), instance);
  EXPECT_NE(AssetSystem::GetAsset("Marker"), instance);
}

TEST_F(AssetPoolTest, ThePositionalFormActivatesPooledInstancesOnly) {
  const auto parent = SceneObject::Create("Parent");
  // The parent is moved so that its offset would show if it were added to the requested position:
  // x must stay 4, not become 14.
  parent->GetTransform().SetPosition({10, 0, 0});
  const Quaternion turn = Quaternion::Euler(0, 90, 0);

  const auto made = AssetSystem::GetAsset("Marker", {1, 2, 3}, turn, parent);
  // A newly made instance stays inactive even in this form. Only the one that comes back from the
  // pool is switched on, as the checks after the release show.
  EXPECT_FALSE(made->ActiveSelf());
  EXPECT_EQ(made->Parent(), parent);

  AssetSystem::Release(made);
  const auto pooled = AssetSystem::GetAsset("Marker", {4, 5, 6}, turn, parent);
  EXPECT_EQ(pooled, made);
  EXPECT_TRUE(pooled->ActiveSelf());
  EXPECT_EQ(pooled->Parent(), parent);
  const Vector3 position = pooled->GetTransform().Position();
  EXPECT_NEAR(position.x, 4, 1e-5);
  EXPECT_NEAR(position.y, 5, 1e-5);
  EXPECT_NEAR(position.z, 6, 1e-5);
  EXPECT_NEAR(pooled->GetTransform().Rotation().y, turn.y, 1e-5);
}

TEST_F(AssetPoolTest, APooledInstanceWithoutTheComponentGoesToTheEndOfItsQueue) {
  const auto plain = SceneObject::Create("Marker");
  plain->AddComponent<TagBehaviour>();
  // Fetched before plain is released; otherwise the queue for "Marker" would hand plain back here.
  const auto marker = AssetSystem::GetAsset("Marker");
  AssetSystem::Release(plain);
  AssetSystem::Release(marker);

  // The queue is plain, marker. This call takes plain, finds no probe, logs it and puts plain at
  // the end, so the queue becomes marker, plain. The next request gets marker and the last one
  // plain.
  EXPECT_EQ(AssetSystem::GetAsset<ProbeBehaviour>("Marker"), nullptr);
  EXPECT_EQ(log.Errors(), Lines{"Нет компонента ProbeBehaviour на ассете Marker"});
  const auto parent = SceneObject::Create("Parent");
  const auto probe = AssetSystem::GetAsset<ProbeBehaviour>("Marker", parent);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetSceneObject(), marker);
  EXPECT_EQ(marker->Parent(), parent);
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), plain);
}

TEST_F(AssetPoolTest, PrefillingAndCachingAhead) {
  system->InstantiateToPool("Marker", 2);
  const auto children = pool->GetSceneObject()->Children();
  ASSERT_EQ(children.size(), 2u);
  for (const auto& child : children) {
    EXPECT_EQ(child->Name(), "Marker");
    EXPECT_FALSE(child->ActiveSelf());
  }
  // Prefilled instances are handed out in the order they were made, which is also the order of the
  // pool's children.
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), children[0]);
  EXPECT_EQ(AssetSystem::GetAsset("Marker"), children[1]);

  // Caches the template only: it is found among the template references and not among the object
  // references.
  system->CashAsset("Tagged");
  EXPECT_TRUE(system->assetReferences->HasTemplateReference("Tagged"));
  EXPECT_FALSE(system->assetReferences->HasObjectReference("Tagged"));
  EXPECT_TRUE(log.Empty());

  // The lookup fails twice whatever the amount, so 3 does not give three lines, and no empty queue
  // is left behind.
  system->InstantiateToPool("Nowhere", 3);
  EXPECT_EQ(log.Errors(), (Lines{"Нет информации об ассете в базе Nowhere", "Нет информации об ассете в базе Nowhere"}));
  EXPECT_FALSE(pool->HasPoolOfAssets("Nowhere"));
}

}  // namespace
}  // namespace core::testing
