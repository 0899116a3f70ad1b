#pragma once

#include <functional>

#include "framework/entities/controllers/ISceneObjectController.h"

namespace core {

// Hands a scene object an entity no longer needs back to whoever made it. The asset system installs
// its pool here; until then the object is destroyed through the engine.
class SceneObjectReleaser {
 public:
  using Releaser = std::function<void(const SceneObjectPtr& sceneObject)>;
  static void Release(const SceneObjectPtr& sceneObject);
  static void SetReleaser(Releaser releaser);
};

}  // namespace core
