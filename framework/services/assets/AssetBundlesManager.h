#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/assets/AssetBundle.h"

namespace core {

// The bundle files the loader has open, by bundle name. A bundle's file is the data folder +
// assetBundlesFolder + its name.
class AssetBundlesManager {
 public:
  explicit AssetBundlesManager(std::string assetBundlesFolder) : assetBundlesFolder(std::move(assetBundlesFolder)) {}

  // The open bundle, or the bundle opened now; logs "Не удается загрузить ассет бандл на пути <path>"
  // and gives nothing when the file cannot be loaded or its name leads outside the data folder.
  std::shared_ptr<platform::AssetBundle> LoadBundle(const std::string& name);
  void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects);
  void UnloadAllBundles(bool unloadAllLoadedObjects);
  // Whether the bundle is open; an entry whose bundle was unloaded elsewhere is dropped.
  bool BundleLoaded(const std::string& name);
  std::shared_ptr<platform::AssetBundle> GetCachedAssetBundle(const std::string& name);

 private:
  std::map<std::string, std::shared_ptr<platform::AssetBundle>> loadedBundles;
  std::string assetBundlesFolder;
};

}  // namespace core
