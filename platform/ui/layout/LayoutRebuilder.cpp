/*
 * Walks the subtree of the given root four times: calculate and set for widths, then calculate and
 * set for heights. Ancestors of the root are not laid out, so its own size changes only if a
 * controller on it sets one.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace platform {

namespace {

void Calculate(const SceneObject& object, bool horizontal) {
  // Children go first because a parent group adds up the sizes its children have just computed.
  // Inactive children are skipped with their whole subtree.
  for (const auto& child : object.Children())
    if (child->ActiveInHierarchy()) Calculate(*child, horizontal);
  for (const auto& element : ExecuteEvents::Handlers<ILayoutElement>(object)) {
    if (horizontal)
      element->CalculateLayoutInputHorizontal();
    else
      element->CalculateLayoutInputVertical();
  }
}

void Set(const SceneObject& object, bool horizontal) {
  const auto controllers = ExecuteEvents::Handlers<ILayoutController>(object);
  // A group places its children by its own size, so a fitter on the same object must have set that
  // size already. Recursion comes last for the same reason, one level down.
  for (bool ownRect : {true, false})
    for (const auto& controller : controllers) {
      if (controller->ControlsOwnRect() != ownRect) continue;
      if (horizontal)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
  for (const auto& child : object.Children())
    if (child->ActiveInHierarchy()) Set(*child, horizontal);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  const auto object = root.GetSceneObject();
  if (!object) return;
  for (bool horizontal : {true, false}) {
    Calculate(*object, horizontal);
    Set(*object, horizontal);
  }
}

}  // namespace platform
