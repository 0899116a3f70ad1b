/*
 * Registers five element and handler classes with the scene component kinds, each under a string
 * equal to its class name.
 */
#include "framework/ui/elements/ElementKinds.h"

#include "framework/ui/elements/GenericElementsContainer.h"
#include "framework/ui/elements/NotifyParentsOnShowOnHide.h"
#include "framework/ui/elements/SimpleElementsContainer.h"
#include "framework/ui/elements/UiElementWithType.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterElementKinds(platform::SceneComponentKinds& kinds) {
  // ObservableUIElement is not among these kinds, because UIElement attaches it to its object at
  // run time through GetOrAddComponent.
  kinds.Add<NotifyParentsOnShowOnHide>("NotifyParentsOnShowOnHide");
  kinds.Add<UiElementWithType>("UiElementWithType");
  kinds.Add<GenericElementsContainer>("GenericElementsContainer");
  kinds.Add<SimpleElementsContainer>("SimpleElementsContainer");
  kinds.Add<UiElementsGroup>("UiElementsGroup");
}

}  // namespace core
