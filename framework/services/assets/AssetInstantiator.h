#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Makes instances of templates: every instance starts inactive and is named by its asset id, which is
// how the pool files it when it comes back.
class AssetInstantiator {
 public:
  // Under the parent; without one, at the root of the active scene.
  std::shared_ptr<platform::SceneObject> Instantiate(const std::string& assetId, platform::SceneObject& sceneObjectTemplate,
                                                     const std::shared_ptr<platform::SceneObject>& parent) const;
  std::shared_ptr<platform::SceneObject> Instantiate(const std::string& assetId, platform::SceneObject& sceneObjectTemplate,
                                                     platform::Vector3 position, platform::Quaternion rotation,
                                                     const std::shared_ptr<platform::SceneObject>& parent) const;
};

}  // namespace core
