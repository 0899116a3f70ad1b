/*
 * Hands out scene objects by asset id, reusing released ones before making new ones from a cached
 * template. Release files an object under its current name, so an instance renamed while in use
 * would return to another id's queue. SetAssetReferences has to come before the first request that
 * finds no waiting instance; until then such a request gives null.
 */
#include "framework/services/assets/AssetPool.h"

#include "platform/core/Log.h"

namespace core {

void AssetPool::SetAssetReferences(std::shared_ptr<AssetReferences> references) {
  assetReferences = std::move(references);
  assetInstantiator = AssetInstantiator();
}

// Handles whose object is gone are discarded on the way: with two dead handles before live A and
// B, A is returned and only B stays queued. The caller gets an instance that is no longer in the
// queue.
std::shared_ptr<platform::SceneObject> AssetPool::TakeLive(const std::string& assetId) {
  const auto found = pooledAssets.find(assetId);
  if (found == pooledAssets.end()) return nullptr;
  auto& queue = found->second;
  while (!queue.empty()) {
    auto instance = queue.front().Get();
    queue.pop_front();
    if (instance) return instance;
  }
  return nullptr;
}

std::shared_ptr<platform::SceneObject> AssetPool::GetAssetInactive(const std::string& assetId) {
  if (auto instance = TakeLive(assetId)) return instance;
  const auto sceneObjectTemplate = assetReferences ? assetReferences->TemplateReference(assetId) : nullptr;
  return sceneObjectTemplate ? assetInstantiator.Instantiate(assetId, *sceneObjectTemplate, Own()) : nullptr;
}

std::shared_ptr<platform::SceneObject> AssetPool::GetAssetInactive(const std::string& assetId, platform::Vector3 position,
                                                                   platform::Quaternion rotation,
                                                                   const std::shared_ptr<platform::SceneObject>& parent) {
  if (auto instance = TakeLive(assetId)) {
    // The parent is set before the placement, so position and rotation are applied under the final
    // parent.
    instance->SetParent(parent, false);
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    instance->SetActive(true);
    return instance;
  }
  const auto sceneObjectTemplate = assetReferences ? assetReferences->TemplateReference(assetId) : nullptr;
  return sceneObjectTemplate ? assetInstantiator.Instantiate(assetId, *sceneObjectTemplate, position, rotation, parent)
                             : nullptr;
}

// Searches the queues of all ids, not just one, because the same object could have been queued
// under a different id. The cost grows with the number of waiting instances.
bool AssetPool::IsWaiting(const platform::SceneObject& sceneObject) const {
  for (const auto& [assetId, queue] : pooledAssets)
    for (const auto& entry : queue)
      if (entry.Get().get() == &sceneObject) return true;
  return false;
}

void AssetPool::AddToPool(const std::string& assetId, const std::shared_ptr<platform::SceneObject>& sceneObject) {
  if (!sceneObject || sceneObject->IsDestroyed()) return;
  if (IsWaiting(*sceneObject)) {
    platform::Log::Error("The instance " + sceneObject->Name() + " is already waiting in the asset pool; released again, it is ignored");
    return;
  }
  // Indexing creates the queue on the first use of an id, and from then on HasPoolOfAssets is true
  // for it, even once the queue is empty.
  pooledAssets[assetId].push_back(sceneObject);
  PlaceToPoolHierarchy(*sceneObject);
}

void AssetPool::Release(const std::shared_ptr<platform::SceneObject>& sceneObject) {
  if (!sceneObject) return;
  AddToPool(sceneObject->Name(), sceneObject);
}

void AssetPool::PlaceToPoolHierarchy(platform::SceneObject& sceneObject) {
  // Deactivated before it is moved, so the object is not active while it changes parent.
  sceneObject.SetActive(false);
  sceneObject.SetParent(Own(), false);
  sceneObject.GetTransform().SetLocalPosition(platform::Vector3::Zero());
}

void AssetPool::LogNoComponent(const std::string& typeName, const std::string& assetId) {
  platform::Log::Error("Нет компонента " + typeName + " на ассете " + assetId);
}

}  // namespace core
