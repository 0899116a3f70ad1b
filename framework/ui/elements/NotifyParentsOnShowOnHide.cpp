/*
 * Forwards an element's show and hide to handlers further up the scene hierarchy, as one of the
 * handlers that UIElement runs on a change of state.
 */
#include "framework/ui/elements/NotifyParentsOnShowOnHide.h"

#include "framework/ui/elements/IChildElementStatusChangedHandler.h"
#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace core {

// UIElement sets its flag after the show handlers, so IsShowing() is still false inside
// OnChildShow.
void NotifyParentsOnShowOnHide::OnShow(UIElement& element, TransitionMode) {
  const auto object = GetSceneObject();
  // The search starts at the parent, so a listener on the element's own object is passed over.
  if (const auto parent = object ? object->Parent() : nullptr)
    platform::ExecuteEvents::ExecuteHierarchy<IChildElementStatusChangedHandler>(
        parent, [&element](IChildElementStatusChangedHandler& handler) { handler.OnChildShow(element); });
}

void NotifyParentsOnShowOnHide::OnHide(UIElement& element, TransitionMode) {
  const auto object = GetSceneObject();
  if (const auto parent = object ? object->Parent() : nullptr)
    platform::ExecuteEvents::ExecuteHierarchy<IChildElementStatusChangedHandler>(
        parent, [&element](IChildElementStatusChangedHandler& handler) { handler.OnChildHide(element); });
}

}  // namespace core
