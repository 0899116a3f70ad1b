#pragma once

#include <memory>

#include "platform/engine/objects/SceneObject.h"

namespace core {

// Scene objects belong to the engine, which may destroy them at any time: the framework keeps them as
// platform::ObjectHandle and hands them out only while they live.
using SceneObjectPtr = std::shared_ptr<platform::SceneObject>;

// Anything that can tell the scene object presenting its entity.
class ISceneObjectController {
 public:
  virtual ~ISceneObjectController() = default;
  // The scene object that presents the entity, or nothing (also once the engine destroyed it).
  virtual SceneObjectPtr SceneObject() = 0;
};

}  // namespace core
