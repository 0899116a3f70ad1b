#include "framework/services/assets/AssetInstantiator.h"

namespace core {

// The template is made inactive for the copy, so nothing of the copy runs before its owner activates
// it, then active again whatever it was before.

std::shared_ptr<platform::SceneObject> AssetInstantiator::Instantiate(const std::string& assetId,
                                                                      platform::SceneObject& sceneObjectTemplate,
                                                                      const std::shared_ptr<platform::SceneObject>& parent) const {
  sceneObjectTemplate.SetActive(false);
  auto instance = platform::SceneObject::Instantiate(sceneObjectTemplate, parent);
  sceneObjectTemplate.SetActive(true);
  instance->SetName(assetId);
  return instance;
}

std::shared_ptr<platform::SceneObject> AssetInstantiator::Instantiate(const std::string& assetId,
                                                                      platform::SceneObject& sceneObjectTemplate,
                                                                      platform::Vector3 position, platform::Quaternion rotation,
                                                                      const std::shared_ptr<platform::SceneObject>& parent) const {
  sceneObjectTemplate.SetActive(false);
  auto instance = platform::SceneObject::Instantiate(sceneObjectTemplate, position, rotation, parent);
  sceneObjectTemplate.SetActive(true);
  instance->SetName(assetId);
  return instance;
}

}  // namespace core
