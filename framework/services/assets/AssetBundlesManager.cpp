/*
 * Keeps bundles open by name, so that repeated loads of one bundle share a single opened object.
 * The lookup, the load and the single unload go through BundleLoaded, which also drops an entry
 * whose bundle was unloaded elsewhere, so a stale entry is never handed out.
 */
#include "framework/services/assets/AssetBundlesManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/DataFolder.h"

namespace core {

namespace {

// "/Bundles/" becomes "Bundles"; a folder of slashes alone, or an empty one, becomes an empty
// string. Inner slashes stay.
std::string TrimmedOfSlashes(const std::string& folder) {
  const auto first = folder.find_first_not_of('/');
  if (first == std::string::npos) return {};
  const auto last = folder.find_last_not_of('/');
  return folder.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<platform::AssetBundle> AssetBundlesManager::LoadBundle(const std::string& name) {
  if (auto cached = GetCachedAssetBundle(name)) return cached;
  const std::filesystem::path& dataFolder = platform::Engine::Current().Application().DataPath();
  // This joined path serves only the error message; the file that is opened comes from Resolve.
  const std::string path = dataFolder.string() + assetBundlesFolder + name;
  const auto file = platform::DataFolder::Resolve(dataFolder, TrimmedOfSlashes(assetBundlesFolder), name);
  auto bundle = file ? platform::AssetBundle::LoadFromFile(*file) : nullptr;
  if (!bundle) {
    platform::Log::Error("Не удается загрузить ассет бандл на пути " + path);
    return nullptr;
  }
  // Only a successful load is stored, so a failed name is tried again on the next call.
  loadedBundles[name] = bundle;
  return bundle;
}

void AssetBundlesManager::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects) {
  if (!BundleLoaded(name)) return;
  // The check above guarantees the entry exists, so at() cannot throw here.
  loadedBundles.at(name)->Unload(unloadAllLoadedObjects);
  loadedBundles.erase(name);
}

void AssetBundlesManager::UnloadAllBundles(bool unloadAllLoadedObjects) {
  for (const auto& [name, bundle] : loadedBundles) bundle->Unload(unloadAllLoadedObjects);
  loadedBundles.clear();
}

bool AssetBundlesManager::BundleLoaded(const std::string& name) {
  const auto found = loadedBundles.find(name);
  if (found == loadedBundles.end()) return false;
  if (!found->second->IsUnloaded()) return true;
  loadedBundles.erase(found);
  return false;
}

std::shared_ptr<platform::AssetBundle> AssetBundlesManager::GetCachedAssetBundle(const std::string& name) {
  return BundleLoaded(name) ? loadedBundles.at(name) : nullptr;
}

}  // namespace core
