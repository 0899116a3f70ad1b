/*
 * Turns a database row into a loaded object by sending it to the load that fits its load type.
 * Each load follows the same path: fetch the object, let Named check or set its name, then test it
 * against the requested class. A failure at any of these steps ends in an error line and a null
 * result, so callers need only test for null. Bundle rows also share the bundles manager, whose
 * open bundles decide whether a read has to open the file itself.
 */
#include "framework/services/assets/AssetLoader.h"

#include "framework/services/assets/EditorModeAssetLoader.h"
#include "framework/services/assets/RuntimeAssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Resources.h"

namespace core {

std::shared_ptr<AssetLoader> AssetLoader::GetAssetLoader(bool editorMode, std::string assetBundlesFolder) {
  if (editorMode) return std::make_shared<EditorModeAssetLoader>(std::move(assetBundlesFolder));
  return std::make_shared<RuntimeAssetLoader>(std::move(assetBundlesFolder));
}

std::shared_ptr<platform::EngineObject> AssetLoader::LoadAsset(const std::shared_ptr<const AssetInfo>& row,
                                                               const AssetClass& requested) {
  if (!row) return nullptr;
  switch (row->assetLoadType) {
    case AssetLoadType::Project:
      return LoadFromProject(*row, requested);
    case AssetLoadType::Resources:
      return LoadFromResources(*row, requested);
    case AssetLoadType::AssetBundle:
      return LoadFromBundle(*row, requested);
  }
  // Reached by a number from the data that matches no enumerator; the switch has no default.
  return nullptr;
}

std::shared_ptr<platform::EngineObject> AssetLoader::LoadFromProject(const AssetInfo& row, const AssetClass& requested) {
  // Named passes a null object through, so a row without an inline asset ends in the error below.
  auto asset = Named(row, row.asset);
  if (asset && requested.matches(*asset)) return asset;
  platform::Log::Error("Ассет " + row.assetId + " не является типом " + requested.name);
  return nullptr;
}

std::shared_ptr<platform::EngineObject> AssetLoader::LoadFromResources(const AssetInfo& row, const AssetClass& requested) {
  auto asset = Named(row, platform::Resources::Load(row.location, row.type));
  if (asset && requested.matches(*asset)) return asset;
  platform::Log::Error("Не загружается ассет из папки ресурсы " + row.assetId + " " + row.location +
                       " или ассет не является типом " + requested.name);
  return nullptr;
}

std::shared_ptr<platform::EngineObject> AssetLoader::LoadFromBundle(const AssetInfo& row, const AssetClass& requested) {
  auto bundle = assetBundlesManager.GetCachedAssetBundle(row.location);
  // Remembers whether this call opens the bundle; one that was already open belongs to the cache
  // and must stay open after the read.
  const bool temporary = !bundle;
  if (temporary) bundle = assetBundlesManager.LoadBundle(row.location);
  // The bundle's own load has said why it could not be opened.
  if (!bundle) return nullptr;
  auto asset = Named(row, bundle->LoadAsset(row.assetId));
  if (!asset || !requested.matches(*asset)) {
    platform::Log::Error("Нет ассета " + row.assetId + " в бандле " + row.location + " или ассет не является типом " +
                         requested.name);
    // No early return here: the close below must also run when the asset is missing or refused.
    asset = nullptr;
  }
  if (temporary) assetBundlesManager.UnloadBundle(row.location, false);
  return asset;
}

std::shared_ptr<platform::EngineObject> AssetLoader::Named(const AssetInfo& row, std::shared_ptr<platform::EngineObject> object) {
  // The cast gives null both for a null object and for one that is not a data asset; either is
  // returned unchecked.
  auto* dataAsset = dynamic_cast<platform::DataAsset*>(object.get());
  if (!dataAsset) return object;
  // An unnamed asset takes the row's id and so passes the next test; only a different, non-empty
  // name is refused.
  if (dataAsset->Name().empty()) dataAsset->SetName(row.assetId);
  if (dataAsset->Name() == row.assetId) return object;
  platform::Log::Error("The asset " + row.assetId + " is named " + dataAsset->Name() + " in its data");
  return nullptr;
}

}  // namespace core
