#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/core/SimpleTypeName.h"
#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "framework/services/assets/AssetClass.h"
#include "framework/services/assets/AssetInstantiator.h"
#include "framework/services/assets/AssetLoader.h"
#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetReferences.h"
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"
#include "platform/core/JsonFields.h"
#include "platform/core/TypeName.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// The one way to designer data and templates: data assets by id (or the Unique one of a class),
// instances of templates (inactive, named by their asset id, recycled through the pool), all cached
// for the run. One exists per run, on the scene object made from the template the input controller
// holds; the static operations act on it. A missing or mistyped asset never raises: one error line,
// and nothing is given.
//
// Designer fields: "assetDatabase" (the database file's location in the data folder, read with the
// template), "editorMode", "assetBundlesFolder".
class AssetSystem final : public SingletonBehaviour<AssetSystem>, public platform::JsonFields {
 public:
  static constexpr std::string_view AssetsDatabaseName = "AssetsDatabase";
  static constexpr std::string_view AssetSystemTemplateName = "AssetSystem";

  // A copy shares the designer settings and caches; the lookups stay with the one that installed them.
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    auto copy = std::make_shared<AssetSystem>(*this);
    copy->installedLookups = false;
    return copy;
  }

  // Static operations, on the instance; without one they raise InvalidOperationException.
  static AssetLoader& Loader();
  static std::shared_ptr<platform::SceneObject> GetAsset(const std::string& assetId);
  static std::shared_ptr<platform::SceneObject> GetAsset(const std::string& assetId, platform::Vector3 position,
                                                         platform::Quaternion rotation,
                                                         const std::shared_ptr<platform::SceneObject>& parent);
  template <class T>
  static std::shared_ptr<T> GetAsset(const std::string& assetId) {
    return Current().GetAssetInactive<T>(assetId);
  }
  // Under the parent; with no parent, at the root of the scene.
  template <class T>
  static std::shared_ptr<T> GetAsset(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& parent) {
    return Current().GetAssetInner<T>(assetId, parent);
  }
  // The template itself, not an instance.
  static std::shared_ptr<platform::SceneObject> SceneObjectReference(const std::string& assetId);
  // The template's T, or nothing when there is no template.
  template <class T>
  static std::shared_ptr<T> ComponentReference(const std::string& assetId) {
    const auto sceneObjectTemplate = SceneObjectReference(assetId);
    return sceneObjectTemplate ? sceneObjectTemplate->GetComponent<T>() : nullptr;
  }
  // Gives an instance back to the pool.
  static void Release(const std::shared_ptr<platform::SceneObject>& sceneObject);
  // The asset marked Unique for T's type name (platform::TypeNameOf<T>).
  template <class T>
  static std::shared_ptr<T> GetObject() {
    AssetSystem& system = Current();
    return system.GetObjectOfId<T>(system.assetDatabase->GetUniqueAssetId(platform::TypeNameOf<T>()));
  }
  template <class T>
  static std::shared_ptr<T> GetObject(const std::string& assetId) {
    return Current().GetObjectOfId<T>(assetId);
  }
  static std::vector<std::string> GetAssetIdsByLabel(const std::string& label);

  // Instance operations.
  // Makes the loader, the caches, the instantiator, joins the pool (the AssetPool singleton, which the
  // template must carry: raises InvalidOperationException without one, or without a database), rebuilds
  // the database's id table and installs the blueprint and text-asset lookups and the pool as the
  // entities' SceneObjectReleaser.
  void Initialize();
  void LoadGameAssetsDatabase();
  // count new instances of the template into the pool.
  void InstantiateToPool(const std::string& assetId, std::int32_t count);
  // Loads and caches the asset ahead of use: a template among the templates, anything else among the objects.
  void CashAsset(const std::string& assetId);

  // Under the asset system's own object.
  std::shared_ptr<platform::SceneObject> GetAssetInactive(const std::string& assetId);
  std::shared_ptr<platform::SceneObject> GetAssetInactive(const std::string& assetId, platform::Vector3 position,
                                                          platform::Quaternion rotation,
                                                          const std::shared_ptr<platform::SceneObject>& parent);
  template <class T>
  std::shared_ptr<T> GetAssetInactive(const std::string& assetId) {
    if (Pool().HasPoolOfAssets(assetId)) return Pool().GetAssetInactive<T>(assetId);
    const auto sceneObjectTemplate = SceneObjectReferenceInstance(assetId);
    return sceneObjectTemplate ? InstantiateTemplateReference<T>(assetId, *sceneObjectTemplate) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> GetAssetInner(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& parent) {
    if (Pool().HasPoolOfAssets(assetId)) return Pool().GetAssetInactive<T>(assetId, parent);
    const auto sceneObjectTemplate = SceneObjectReferenceInstance(assetId);
    return sceneObjectTemplate ? InstantiateTemplateReference<T>(assetId, *sceneObjectTemplate, parent) : nullptr;
  }
  // The cached template, or the template loaded now (and cached); nothing when there is none.
  std::shared_ptr<platform::SceneObject> SceneObjectReferenceInstance(const std::string& assetId);

  std::shared_ptr<platform::SceneObject> InstantiateTemplateReference(const std::string& assetId,
                                                                      platform::SceneObject& sceneObjectTemplate);
  std::shared_ptr<platform::SceneObject> InstantiateTemplateReference(const std::string& assetId,
                                                                      platform::SceneObject& sceneObjectTemplate,
                                                                      platform::Vector3 position, platform::Quaternion rotation,
                                                                      const std::shared_ptr<platform::SceneObject>& parent);
  // The new instance's T, under the asset system's own object; a template without a T logs
  // "Нет компонента <T> на шаблоне <id>" and gives nothing.
  template <class T>
  std::shared_ptr<T> InstantiateTemplateReference(const std::string& assetId, platform::SceneObject& sceneObjectTemplate) {
    return InstantiateTemplateReference<T>(assetId, sceneObjectTemplate, GetSceneObject());
  }
  // The same under the parent; with no parent, at the root of the scene, as a pooled instance is placed.
  template <class T>
  std::shared_ptr<T> InstantiateTemplateReference(const std::string& assetId, platform::SceneObject& sceneObjectTemplate,
                                                  const std::shared_ptr<platform::SceneObject>& parent) {
    if (!sceneObjectTemplate.GetComponent<T>()) {
      LogNoComponentOnTemplate(SimpleTypeName(typeid(T)), assetId);
      return nullptr;
    }
    return assetInstantiator.Instantiate(assetId, sceneObjectTemplate, parent)->GetComponent<T>();
  }

  // The asset of the id as a T (see GetObject).
  template <class T>
  std::shared_ptr<T> GetObjectOfId(const std::string& assetId) {
    return std::dynamic_pointer_cast<T>(GetObjectOfId(assetId, AssetClass::Of<T>()));
  }
  // Nothing, silently, for an empty id; the cached object when it is one of the class (else logged);
  // else loaded through the database row and cached.
  std::shared_ptr<platform::EngineObject> GetObjectOfId(const std::string& assetId, const AssetClass& requested);

  std::shared_ptr<GameAssetsDatabaseDataAsset> assetDatabase;
  std::shared_ptr<AssetReferences> assetReferences;
  std::shared_ptr<AssetLoader> assetLoader;
  AssetInstantiator assetInstantiator;
  platform::ObjectHandle<AssetPool> assetPool;
  bool editorMode = true;
  std::string assetBundlesFolder = "/AssetBundles/";

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnDestroyed() override;

 private:
  static AssetSystem& Current();
  static void LogNoComponentOnTemplate(const std::string& typeName, const std::string& assetId);
  AssetPool& Pool();

  std::string assetDatabaseLocation;
  bool installedLookups = false;
};

}  // namespace core
