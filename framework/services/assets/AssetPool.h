#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/entities/core/SimpleTypeName.h"
#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "framework/services/assets/AssetInstantiator.h"
#include "framework/services/assets/AssetReferences.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// The scene object under which released instances wait, inactive, one first-in-first-out queue per
// asset id, until they are handed out again. A queue exists from its id's first use on.
class AssetPool final : public SingletonBehaviour<AssetPool> {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AssetPool>(*this); }

  // The asset system's caches; the pool makes its own instantiator.
  void SetAssetReferences(std::shared_ptr<AssetReferences> references);

  // The first live waiting instance, unchanged (inactive, still under the pool); with the queue empty,
  // a new inactive instance of the cached template under the pool, or nothing when none is cached.
  std::shared_ptr<platform::SceneObject> GetAssetInactive(const std::string& assetId);
  // The first live waiting instance moved under the parent, placed, rotated and made active; with the
  // queue empty, a new inactive instance there.
  std::shared_ptr<platform::SceneObject> GetAssetInactive(const std::string& assetId, platform::Vector3 position,
                                                          platform::Quaternion rotation,
                                                          const std::shared_ptr<platform::SceneObject>& parent);
  // The first live waiting instance's T (not moved, not activated). One without a T is logged
  // ("Нет компонента <T> на ассете <id>"), goes to the end of the queue, and nothing is given.
  template <class T>
  std::shared_ptr<T> GetAssetInactive(const std::string& assetId) {
    return GetTyped<T>(assetId, nullptr, false);
  }
  // As above, the instance first moved under the parent at local position zero and no rotation.
  template <class T>
  std::shared_ptr<T> GetAssetInactive(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& parent) {
    return GetTyped<T>(assetId, parent, true);
  }

  bool HasPoolOfAssets(const std::string& assetId) const { return pooledAssets.contains(assetId); }
  // Queues the object under the id and places it under the pool, inactive. An object already waiting
  // in the pool is not queued twice (that would hand it to two owners): the call is logged and ignored.
  void AddToPool(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& sceneObject);
  // AddToPool under the object's name, the asset id its instantiator gave it.
  void Release(const std::shared_ptr<platform::SceneObject>& sceneObject);
  void PlaceToPoolHierarchy(platform::SceneObject& sceneObject);

 private:
  std::shared_ptr<platform::SceneObject> TakeLive(const std::string& assetId);
  std::shared_ptr<platform::SceneObject> Own() const { return GetSceneObject(); }
  bool IsWaiting(const platform::SceneObject& sceneObject) const;
  static void LogNoComponent(const std::string& typeName, const std::string& assetId);

  template <class T>
  std::shared_ptr<T> GetTyped(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& parent, bool moveUnderParent) {
    const std::string typeName = SimpleTypeName(typeid(T));
    if (auto instance = TakeLive(assetId)) {
      auto component = instance->GetComponent<T>();
      if (!component) {
        LogNoComponent(typeName, assetId);
        pooledAssets[assetId].push_back(instance);
        return nullptr;
      }
      if (moveUnderParent) {
        instance->SetParent(parent, false);
        instance->GetTransform().SetLocalPosition(platform::Vector3::Zero());
        instance->GetTransform().SetLocalRotation(platform::Quaternion::Identity());
      }
      return component;
    }
    const auto sceneObjectTemplate = assetReferences ? assetReferences->TemplateReference(assetId) : nullptr;
    if (!sceneObjectTemplate) return nullptr;
    if (!sceneObjectTemplate->GetComponent<T>()) {
      LogNoComponent(typeName, assetId);
      return nullptr;
    }
    const auto instance = assetInstantiator.Instantiate(assetId, *sceneObjectTemplate, moveUnderParent ? parent : Own());
    return instance->GetComponent<T>();
  }

  std::shared_ptr<AssetReferences> assetReferences;
  AssetInstantiator assetInstantiator;
  std::map<std::string, std::deque<platform::ObjectHandle<platform::SceneObject>>> pooledAssets;
};

}  // namespace core
