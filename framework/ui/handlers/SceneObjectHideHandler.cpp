#include "framework/ui/handlers/SceneObjectHideHandler.h"

#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void SceneObjectHideHandler::OnHide(UIElement&, TransitionMode) {
  const auto own = GetSceneObject();
  if (!own || !own->ActiveSelf()) return;
  const platform::ObjectHandle<platform::SceneObject> object(own);
  HandlerDelay::After(delay, [object] {
    if (const auto live = object.Get()) live->SetActive(false);
  });
}

}  // namespace core
