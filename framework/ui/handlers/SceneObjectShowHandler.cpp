/*
 * Turns a show into an off-on switch of the handler's own object, once the delay has run.
 */
#include "framework/ui/handlers/SceneObjectShowHandler.h"

#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void SceneObjectShowHandler::OnShow(UIElement&, TransitionMode) {
  const platform::ObjectHandle<platform::SceneObject> object(GetSceneObject());
  HandlerDelay::After(delay, [object] {
    if (const auto live = object.Get()) {
      // Off comes first, since activating an object that is already on changes nothing.
      live->SetActive(false);
      live->SetActive(true);
    }
  });
}

}  // namespace core
