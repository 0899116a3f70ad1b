/*
 * Runs the warm-up when its object starts: it picks up the creator components on that object, then
 * passes their lists to the asset system in a fixed order.
 */
#include "framework/services/assets/AssetSystemInitializer.h"

#include "framework/services/assets/AssetSystem.h"
#include "platform/core/Log.h"

namespace core {

void AssetSystemInitializer::OnStarted() {
  const auto own = GetSceneObject();
  assetBundleCacheCreator = own->GetComponent<AssetBundleCacheCreator>();
  assetCacheCreator = own->GetComponent<AssetCacheCreator>();
  assetPoolCreator = own->GetComponent<AssetPoolCreator>();
  // Only presence is checked here; Initialize must already have run, since CashAsset and
  // InstantiateToPool use the caches and the loader directly.
  const auto system = AssetSystem::Instance();
  if (!system) {
    platform::Log::Error("There is no asset system to warm up");
    return;
  }

  if (const auto bundles = assetBundleCacheCreator.Get())
    for (const std::string& name : bundles->cachedAssetBundles) AssetSystem::Loader().LoadAssetBundleToCach(name);
  if (const auto cache = assetCacheCreator.Get())
    for (const AssetPick& pick : cache->assetsToLoad) system->CashAsset(pick.assetId);
  if (const auto pool = assetPoolCreator.Get())
    for (const AssetToPoolInfo& entry : pool->assetsToPool) system->InstantiateToPool(entry.assetId, entry.amount);
  // Closing waits until caching and pool filling are through, as their loads may need these
  // bundles.
  if (const auto bundles = assetBundleCacheCreator.Get())
    for (const std::string& name : bundles->unloadAssetBundles) AssetSystem::Loader().UnloadAssetBundle(name, false);
}

}  // namespace core
