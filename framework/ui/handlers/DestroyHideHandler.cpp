/*
 * Destroys the scene object that carries this component, directly when the delay counts as zero
 * and otherwise through a timed call started with this component.
 */
#include "framework/ui/handlers/DestroyHideHandler.h"

#include "framework/foundation/utilities/SceneObjectExtensions.h"
#include "framework/ui/handlers/CanvasGroupTweens.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void DestroyHideHandler::OnHide(UIElement&, TransitionMode) {
  const auto object = GetSceneObject();
  if (!object) return;
  if (CanvasGroupTweens::IsZero(delay)) {
    object->Destroy();
    return;
  }
  // If the object is already gone when the time is up, the call does nothing.
  const platform::ObjectHandle<platform::SceneObject> handle(object);
  SceneObjectExtensions::InvokeAfterTime(
      std::static_pointer_cast<platform::EngineComponent>(shared_from_this()),
      [handle] {
        if (const auto live = handle.Get()) live->Destroy();
      },
      delay);
}

}  // namespace core
