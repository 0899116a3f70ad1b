/*
 * Keeps two separate id-keyed maps of shared pointers, one for objects and one for templates; a
 * lookup answers null for an unknown id, and adding never replaces what an id already holds.
 */
#include "framework/services/assets/AssetReferences.h"

namespace core {

std::shared_ptr<platform::EngineObject> AssetReferences::ObjectReference(const std::string& assetId) const {
  const auto found = objectReferences.find(assetId);
  return found == objectReferences.end() ? nullptr : found->second;
}

void AssetReferences::AddObjectReference(const std::string& assetId, std::shared_ptr<platform::EngineObject> object) {
  // try_emplace leaves the map alone when the id is present, so a second add is dropped and later
  // lookups keep giving the first object.
  objectReferences.try_emplace(assetId, std::move(object));
}

std::shared_ptr<platform::SceneObject> AssetReferences::TemplateReference(const std::string& assetId) const {
  const auto found = templateReferences.find(assetId);
  return found == templateReferences.end() ? nullptr : found->second;
}

void AssetReferences::AddTemplateReference(const std::string& assetId,
                                           std::shared_ptr<platform::SceneObject> sceneObjectTemplate) {
  templateReferences.try_emplace(assetId, std::move(sceneObjectTemplate));
}

}  // namespace core
