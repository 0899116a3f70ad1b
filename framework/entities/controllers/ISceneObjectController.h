#pragma once

#include "framework/entities/controllers/ISceneObject.h"

namespace core {

// Anything that can tell the scene object presenting its entity.
class ISceneObjectController {
 public:
  virtual ~ISceneObjectController() = default;
  // The scene object that presents the entity, or nothing.
  virtual SceneObjectPtr SceneObject() = 0;
};

}  // namespace core
