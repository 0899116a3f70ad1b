/*
 * Gives a behaviour its scene object and its run-time class name.
 */
#include "framework/entities/controllers/EntityBehaviour.h"

#include "framework/entities/core/SimpleTypeName.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

SceneObjectPtr EntityBehaviour::SceneObject() {
  SceneObjectPtr sceneObject = GetSceneObject();
  // A destroyed object can still be held by a non-null pointer, so both are tested.
  return sceneObject && !sceneObject->IsDestroyed() ? sceneObject : nullptr;
}

std::string EntityBehaviour::ToString() const { return SimpleTypeName(typeid(*this)); }

}  // namespace core
