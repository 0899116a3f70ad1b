#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/entities/controllers/ISceneObjectController.h"

namespace core {

// Finds the object of the current scene whose link marker has a scene-object id. The scene controller
// installs the finder; until then no scene object is found.
class SceneObjectLookup {
 public:
  using Finder = std::function<SceneObjectPtr(std::int32_t sceneObjectId)>;
  static SceneObjectPtr Find(std::int32_t sceneObjectId);
  static void SetFinder(Finder finder);
};

}  // namespace core
