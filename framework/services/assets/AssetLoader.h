#pragma once

#include <memory>
#include <string>

#include "framework/services/assets/AssetBundlesManager.h"
#include "framework/services/assets/AssetClass.h"
#include "framework/services/assets/AssetInfo.h"
#include "platform/engine/objects/EngineObject.h"

namespace core {

// Reads an asset from where its database row says. The class asked for is an AssetClass, so the three
// loads can be replaced by subclasses; LoadAsset<T> is the typed entry.
class AssetLoader {
 public:
  explicit AssetLoader(std::string assetBundlesFolder) : assetBundlesManager(std::move(assetBundlesFolder)) {}
  virtual ~AssetLoader() = default;
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // The editor's loader (bundle rows answer their inline asset) or the run-time one (bundle files).
  static std::shared_ptr<AssetLoader> GetAssetLoader(bool editorMode, std::string assetBundlesFolder);

  template <class T>
  std::shared_ptr<T> LoadAsset(const std::shared_ptr<const AssetInfo>& row) {
    return std::dynamic_pointer_cast<T>(LoadAsset(row, AssetClass::Of<T>()));
  }
  // Nothing without a row or for a load type outside the three (no message); else the load of the type.
  std::shared_ptr<platform::EngineObject> LoadAsset(const std::shared_ptr<const AssetInfo>& row, const AssetClass& requested);

  void LoadAssetBundleToCach(const std::string& assetBundleName) { assetBundlesManager.LoadBundle(assetBundleName); }
  void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    assetBundlesManager.UnloadBundle(assetBundleName, unloadAllLoadedObjects);
  }
  // Every bundle; the name is not consulted.
  void UnloadAllBundles(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    (void)assetBundleName;
    assetBundlesManager.UnloadAllBundles(unloadAllLoadedObjects);
  }
  AssetBundlesManager& BundlesManager() { return assetBundlesManager; }

 protected:
  // The row's inline asset when it is one of the class; else logs "Ассет <id> не является типом <class>".
  virtual std::shared_ptr<platform::EngineObject> LoadFromProject(const AssetInfo& row, const AssetClass& requested);
  // The file at the row's location in the resources folder; nothing loaded (or of another class, or a
  // location outside the data folder) logs "Не загружается ассет из папки ресурсы ...".
  virtual std::shared_ptr<platform::EngineObject> LoadFromResources(const AssetInfo& row, const AssetClass& requested);
  // The asset of the id in the bundle named by the location; a bundle opened only for this read is
  // closed again after it, the read object staying usable.
  virtual std::shared_ptr<platform::EngineObject> LoadFromBundle(const AssetInfo& row, const AssetClass& requested);

  // The loaded object when its name fits the row: a data asset is named by its asset id; one that calls
  // itself otherwise (a blueprint file with another "id") is refused with an error line.
  static std::shared_ptr<platform::EngineObject> Named(const AssetInfo& row, std::shared_ptr<platform::EngineObject> object);

  AssetBundlesManager assetBundlesManager;
};

}  // namespace core
