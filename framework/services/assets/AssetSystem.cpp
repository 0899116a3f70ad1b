/*
 * Turns asset ids into instances, templates and data objects. The static calls go through Current,
 * which demands an initialized instance; a request for an instance then tries the pool, next the
 * template cache, and last the database row and the loader, caching the template it loaded. Data
 * objects take the same road without the pool. Initialize must run before any request, since it
 * makes the loader and the caches and installs the finders through which entity code reaches this
 * system.
 */
#include "framework/services/assets/AssetSystem.h"

#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/references/EntityPickStrategyLookup.h"
#include "framework/foundation/serialization/TextAssetLookup.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/DataFolder.h"
#include "platform/engine/assets/TextAsset.h"

namespace core {

namespace {

// The finders hold no pointer to a system: each call goes through the static operations and so
// reaches whichever instance is current at that moment.
void InstallLookups() {
  BlueprintLookup::SetFinder([](const std::string& id) -> std::shared_ptr<const IEntityBlueprint> {
    return AssetSystem::GetObject<EntityBuilder>(id);
  });
  BlueprintCreatorLookup::SetFinder([](const std::string& id) -> std::shared_ptr<const IEntityCreator> {
    // An id gives the same cached EntityBuilder here as through BlueprintLookup, so one object
    // serves both roles.
    return AssetSystem::GetObject<EntityBuilder>(id);
  });
  TextAssetLookup::SetFinder([](const std::string& id) -> std::shared_ptr<const platform::TextAsset> {
    return AssetSystem::GetObject<platform::TextAsset>(id);
  });
  // Strategy assets are data assets that also take the strategy role.
  EntityPickStrategyLookup::SetFinder([](const std::string& name) { return AssetSystem::GetObject<EntityPickStrategy>(name); });
  SceneObjectReleaser::SetReleaser([](const std::shared_ptr<platform::SceneObject>& sceneObject) { AssetSystem::Release(sceneObject); });
}

void RemoveLookups() {
  BlueprintLookup::SetFinder(nullptr);
  BlueprintCreatorLookup::SetFinder(nullptr);
  TextAssetLookup::SetFinder(nullptr);
  EntityPickStrategyLookup::SetFinder(nullptr);
  SceneObjectReleaser::SetReleaser(nullptr);
}

}  // namespace

// A null assetReferences is taken to mean that Initialize has not run; callers may use the
// returned system without checking either condition again.
AssetSystem& AssetSystem::Current() {
  const auto instance = Instance();
  if (!instance) throw platform::InvalidOperationException("There is no asset system in the loaded scenes");
  if (!instance->assetReferences) throw platform::InvalidOperationException("The asset system is not initialized");
  return *instance;
}

AssetPool& AssetSystem::Pool() {
  // The pool is held by handle, so Get can come back null; raising here lets the callers use the
  // reference unchecked.
  const auto pool = assetPool.Get();
  if (!pool) throw platform::InvalidOperationException("The asset system has no asset pool: it is not initialized");
  return *pool;
}

AssetLoader& AssetSystem::Loader() { return *Current().assetLoader; }

std::shared_ptr<platform::SceneObject> AssetSystem::GetAsset(const std::string& assetId) {
  return Current().GetAssetInactive(assetId);
}

std::shared_ptr<platform::SceneObject> AssetSystem::GetAsset(const std::string& assetId, platform::Vector3 position,
                                                             platform::Quaternion rotation,
                                                             const std::shared_ptr<platform::SceneObject>& parent) {
  return Current().GetAssetInactive(assetId, position, rotation, parent);
}

std::shared_ptr<platform::SceneObject> AssetSystem::SceneObjectReference(const std::string& assetId) {
  return Current().SceneObjectReferenceInstance(assetId);
}

void AssetSystem::Release(const std::shared_ptr<platform::SceneObject>& sceneObject) { Current().Pool().Release(sceneObject); }

std::vector<std::string> AssetSystem::GetAssetIdsByLabel(const std::string& label) {
  return Current().assetDatabase->GetAssetIdsByLabel(label);
}

void AssetSystem::Initialize() {
  // The database is read by VisitJsonFields, so the designer fields must have been read before
  // this call.
  if (!assetDatabase) throw platform::InvalidOperationException("The asset system's template names no asset database");
  // Both settings are taken at this moment; changing editorMode or assetBundlesFolder afterwards
  // does not alter the loader already made.
  assetLoader = AssetLoader::GetAssetLoader(editorMode, assetBundlesFolder);
  assetReferences = std::make_shared<AssetReferences>();
  const auto pool = AssetPool::Instance();
  if (!pool) throw platform::InvalidOperationException("There is no active AssetPool for the asset system");
  assetPool = pool;
  pool->SetAssetReferences(assetReferences);
  assetInstantiator = AssetInstantiator();
  assetDatabase->CreateAssetTable();
  // Installed after the steps that can raise: if the pool is absent or an id is repeated, no
  // finder has been set and installedLookups is untouched.
  InstallLookups();
  installedLookups = true;
}

void AssetSystem::LoadGameAssetsDatabase() { assetDatabase->CreateAssetTable(); }

void AssetSystem::InstantiateToPool(const std::string& assetId, std::int32_t count) {
  auto sceneObjectTemplate = assetReferences->TemplateReference(assetId);
  if (!sceneObjectTemplate) {
    const auto row = assetDatabase->GetAssetInfo(assetId);
    if (!row) {
      platform::Log::Error("Нет информации об ассете в базе " + assetId);
      return;
    }
    // Cached as soon as it is loaded, so later requests for the id reuse this template instead of
    // going back to the loader.
    sceneObjectTemplate = assetLoader->LoadAsset<platform::SceneObject>(row);
    if (!sceneObjectTemplate) return;
    assetReferences->AddTemplateReference(assetId, sceneObjectTemplate);
  }
  AssetPool& pool = Pool();
  // A count of 3 makes three separate instances under the pool's own object, all filed under the
  // same id; zero or a negative count makes none, but the template stays cached.
  for (std::int32_t i = 0; i < count; ++i)
    pool.AddToPool(assetId, assetInstantiator.Instantiate(assetId, *sceneObjectTemplate, pool.GetSceneObject()));
}

void AssetSystem::CashAsset(const std::string& assetId) {
  // Both caches are asked because the id alone does not tell whether the asset is a template or
  // another object.
  if (assetReferences->HasTemplateReference(assetId) || assetReferences->HasObjectReference(assetId)) return;
  const auto row = assetDatabase->GetAssetInfo(assetId);
  if (!row) return;
  // Asking for the base class lets either kind through; the cast below then picks the cache, which
  // matters because templates and objects are looked up separately.
  auto asset = assetLoader->LoadAsset<platform::EngineObject>(row);
  if (!asset) return;
  if (auto sceneObjectTemplate = std::dynamic_pointer_cast<platform::SceneObject>(asset))
    assetReferences->AddTemplateReference(assetId, std::move(sceneObjectTemplate));
  else
    assetReferences->AddObjectReference(assetId, std::move(asset));
}

std::shared_ptr<platform::SceneObject> AssetSystem::GetAssetInactive(const std::string& assetId) {
  // Only an id without a pool goes on to the template, which is copied and never handed out
  // itself. Without a template the answer is null.
  if (Pool().HasPoolOfAssets(assetId)) return Pool().GetAssetInactive(assetId);
  const auto sceneObjectTemplate = SceneObjectReferenceInstance(assetId);
  return sceneObjectTemplate ? InstantiateTemplateReference(assetId, *sceneObjectTemplate) : nullptr;
}

std::shared_ptr<platform::SceneObject> AssetSystem::GetAssetInactive(const std::string& assetId, platform::Vector3 position,
                                                                     platform::Quaternion rotation,
                                                                     const std::shared_ptr<platform::SceneObject>& parent) {
  if (Pool().HasPoolOfAssets(assetId)) return Pool().GetAssetInactive(assetId, position, rotation, parent);
  const auto sceneObjectTemplate = SceneObjectReferenceInstance(assetId);
  return sceneObjectTemplate ? InstantiateTemplateReference(assetId, *sceneObjectTemplate, position, rotation, parent)
                             : nullptr;
}

std::shared_ptr<platform::SceneObject> AssetSystem::SceneObjectReferenceInstance(const std::string& assetId) {
  if (auto cached = assetReferences->TemplateReference(assetId)) return cached;
  const auto row = assetDatabase->GetAssetInfo(assetId);
  if (!row) return nullptr;
  auto loaded = assetLoader->LoadAsset<platform::SceneObject>(row);
  // A failed load is not remembered, so the next request for the id tries the database and the
  // loader again.
  if (!loaded) return nullptr;
  assetReferences->AddTemplateReference(assetId, loaded);
  return loaded;
}

std::shared_ptr<platform::SceneObject> AssetSystem::InstantiateTemplateReference(const std::string& assetId,
                                                                                 platform::SceneObject& sceneObjectTemplate) {
  return assetInstantiator.Instantiate(assetId, sceneObjectTemplate, GetSceneObject());
}

std::shared_ptr<platform::SceneObject> AssetSystem::InstantiateTemplateReference(
    const std::string& assetId, platform::SceneObject& sceneObjectTemplate, platform::Vector3 position,
    platform::Quaternion rotation, const std::shared_ptr<platform::SceneObject>& parent) {
  return assetInstantiator.Instantiate(assetId, sceneObjectTemplate, position, rotation, parent);
}

std::shared_ptr<platform::EngineObject> AssetSystem::GetObjectOfId(const std::string& assetId, const AssetClass& requested) {
  // GetUniqueAssetId gives an empty id after logging that the type has no Unique asset, so
  // returning here avoids a second message about the same miss.
  if (assetId.empty()) return nullptr;
  if (const auto cached = assetReferences->ObjectReference(assetId)) {
    // The class is checked on every hit, because the id may have been cached for a different
    // request. If it was loaded as a TextAsset and is now asked for as an EntityBuilder, the
    // mismatch is logged, null is returned and the cached entry stays.
    if (requested.matches(*cached)) return cached;
    platform::Log::Error("Ассет " + assetId + " не является типом " + requested.name);
    return nullptr;
  }
  const auto row = assetDatabase->GetAssetInfo(assetId);
  if (!row) {
    platform::Log::Error("Нет ассета " + assetId + " в базе ассетов");
    return nullptr;
  }
  auto loaded = assetLoader->LoadAsset(row, requested);
  if (!loaded) return nullptr;
  assetReferences->AddObjectReference(assetId, loaded);
  return loaded;
}

void AssetSystem::LogNoComponentOnTemplate(const std::string& typeName, const std::string& assetId) {
  platform::Log::Error("Нет компонента " + typeName + " на шаблоне " + assetId);
}

void AssetSystem::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  // The visitor works on a copy, so the previous location is still there to compare with after
  // reading.
  std::string location = assetDatabaseLocation;
  visitor.Field("assetDatabase", location);
  visitor.Field("editorMode", editorMode);
  visitor.Field("assetBundlesFolder", assetBundlesFolder);
  // Writing the fields, or reading the same location again, keeps the database already held; only
  // a changed location leads to a new read.
  if (!visitor.IsReading() || location == assetDatabaseLocation) return;
  assetDatabaseLocation = location;
  // If the asset read is of another class the cast leaves assetDatabase null, and Initialize then
  // raises.
  assetDatabase = std::dynamic_pointer_cast<GameAssetsDatabaseDataAsset>(
      platform::DataFolder::ReadAsset(location, platform::TypeNameOf<GameAssetsDatabaseDataAsset>()));
}

void AssetSystem::OnDestroyed() {
  // Only the instance that installed the finders clears them. A clone starts with installedLookups
  // false, so destroying it does not cut off the finders still in use.
  if (installedLookups) RemoveLookups();
}

}  // namespace core
