#include "framework/ui/handlers/SceneObjectHideHandler.h"

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void SceneObjectHideHandler::OnHide(UIElement& element, TransitionMode) {
  const auto own = GetSceneObject();
  if (!own || !own->ActiveSelf()) return;
  const platform::ObjectHandle<platform::SceneObject> object(own);
  const platform::ObjectHandle<UIElement> hidden(std::static_pointer_cast<UIElement>(element.shared_from_this()));
  // Without a delay the action runs inside this call, while the element still counts as showing.
  const auto later = std::make_shared<bool>(false);
  HandlerDelay::After(delay, [object, hidden, later] {
    // An element shown again while the delay ran keeps its object.
    const auto live = object.Get();
    const auto stillHidden = hidden.Get();
    if (live && (!*later || !stillHidden || !stillHidden->IsShowing())) live->SetActive(false);
  });
  *later = true;
}

}  // namespace core
