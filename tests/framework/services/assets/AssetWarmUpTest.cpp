/*
 * Checks the warm-up that runs on the engine's first tick after the asset system has started.
 * Prototype() assembles a system template whose creator components list bundles to open, assets to
 * cache and instances to pool. The tests start it, tick the engine and look at the open bundles,
 * the cached templates and the pool's children.
 */
#include <gtest/gtest.h>

#include "framework/services/assets/AssetSystemInitializer.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

class AssetWarmUpTest : public AssetWorld {
 protected:
  // The asset system's template with the initializer and the given creators.
  std::shared_ptr<platform::SceneObject> Prototype(const std::vector<std::string>& keep, const std::vector<std::string>& close,
                                                   bool withPoolCreator) {
    const auto prototype = platform::SceneObject::CreateTemplate("AssetSystem");
    const auto settings = prototype->AddComponent<AssetSystem>();
    settings->assetDatabase = Database(
        {{{"assetId", "Marker"}, {"assetLoadType", "Resources"}, {"location", "Marker.json"}, {"type", "platform::SceneObject"}},
         {{"assetId", "Packed"}, {"assetLoadType", "AssetBundle"}, {"location", "pack.json"}, {"type", "platform::SceneObject"}}});
    settings->editorMode = false;
    prototype->AddComponent<AssetSystemInitializer>();
    const auto bundles = prototype->AddComponent<AssetBundleCacheCreator>();
    bundles->cachedAssetBundles = keep;
    bundles->unloadAssetBundles = close;
    prototype->AddComponent<AssetCacheCreator>()->assetsToLoad.resize(1);
    prototype->GetComponent<AssetCacheCreator>()->assetsToLoad[0].assetId = "Packed";
    if (withPoolCreator) {
      prototype->AddComponent<AssetPoolCreator>()->assetsToPool.resize(1);
      prototype->GetComponent<AssetPoolCreator>()->assetsToPool[0].assetId = "Marker";
      prototype->GetComponent<AssetPoolCreator>()->assetsToPool[0].amount = 3;
    }
    // The pool is a child in every variant, since a system template without one fails to start.
    platform::SceneObject::Create("AssetPool", prototype)->AddComponent<AssetPool>();
    return prototype;
  }

  // Writes the files only. Each test calls Start() itself, because each needs a different
  // prototype.
  void SetUp() override {
    WriteJson("resources/Marker.json", json{{"name", "Marker"}});
    WriteJson("AssetBundles/pack.json", json{{"assets", {{"Packed", {{"type", "platform::SceneObject"}, {"asset", {{"name", "Packed"}}}}}}}});
  }
};

TEST_F(AssetWarmUpTest, KeptBundlesStayOpenAndTheRestCloseAtTheEnd) {
  const auto system = Start(*Prototype({"pack.json"}, {}, true));
  AssetBundlesManager& bundles = AssetSystem::Loader().BundlesManager();
  // Starting alone opens nothing; the work waits for the first tick.
  EXPECT_FALSE(bundles.BundleLoaded("pack.json"));
  engine.Tick(0.02f);
  EXPECT_TRUE(bundles.BundleLoaded("pack.json"));
  EXPECT_TRUE(system->assetReferences->HasTemplateReference("Packed"));
  EXPECT_EQ(AssetPool::Instance()->GetSceneObject()->Children().size(), 3u);
  // A second tick must not repeat the warm-up, or the pool would grow from 3 children to 6.
  engine.Tick(0.02f);
  EXPECT_EQ(AssetPool::Instance()->GetSceneObject()->Children().size(), 3u);  // once only
  EXPECT_TRUE(log.Empty());
}

TEST_F(AssetWarmUpTest, CreatorsMayBeAbsentAndBundlesClosedAfterUse) {
  const auto system = Start(*Prototype({"pack.json"}, {"pack.json"}, false));
  engine.Tick(0.02f);
  EXPECT_FALSE(AssetSystem::Loader().BundlesManager().BundleLoaded("pack.json"));
  // The cached template must outlast the bundle it came from, which is already closed here.
  EXPECT_TRUE(system->assetReferences->HasTemplateReference("Packed"));
  EXPECT_TRUE(AssetPool::Instance()->GetSceneObject()->Children().empty());
  EXPECT_TRUE(log.Empty());
}

}  // namespace
}  // namespace core::testing
