/*
 * Walks a canvas's tree depth first, handing each active object to the visitor before its
 * children, and works out on the way down what they inherit: placement, group effect, clip and
 * whether they can be hit. These are passed by value, so one child's changes do not reach its
 * siblings.
 */
#include "platform/ui/UiTreeWalk.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

int SiblingOrder(const SceneObject& object) {
  const auto canvas = object.GetComponent<Canvas>();
  return canvas ? canvas->sortOrder : 0;
}

// A nested canvas's sort order places it among its siblings, the others counting as 0: a modal layer
// stays above the screens made after it.
void SortBySiblingOrder(std::vector<std::shared_ptr<SceneObject>>& children) {
  if (std::none_of(children.begin(), children.end(), [](const auto& child) { return SiblingOrder(*child) != 0; })) return;
  // Stable, so equal orders keep their places: A 0, B 5, C 0 becomes A, C, B.
  std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return SiblingOrder(*a) < SiblingOrder(*b); });
}

void VisitObject(const std::shared_ptr<SceneObject>& object, const UiPlacement& parentPlacement, CanvasGroup::Effect group,
                 std::optional<Rect> clip, bool raycastable, bool isRoot, const std::function<void(const UiNode&)>& visit) {
  if (!object->ActiveInHierarchy() || object->IsDestroyed()) return;
  if (const auto canvas = object->GetComponent<Canvas>()) {
    // Returns before the visit and the children, so a disabled canvas hides its whole subtree.
    if (!canvas->Enabled()) return;
    const auto raycaster = object->GetComponent<GraphicRaycaster>();
    // The root needs an active raycaster; a nested canvas's raycaster can take hits away but not
    // give them back, and without one it inherits.
    if (isRoot)
      raycastable = raycaster && raycaster->IsActiveAndEnabled();
    else if (raycaster)
      raycastable = raycastable && raycaster->IsActiveAndEnabled();
  }
  const auto rect = object->GetComponent<RectTransform>();
  const UiPlacement placement = rect ? rect->PlaceIn(parentPlacement) : parentPlacement;
  group = CanvasGroup::Apply(*object, group);
  visit(UiNode{object, placement, group, clip, raycastable});
  // Narrowed after the visit, so a mask clips its children and not its own object.
  if (const auto mask = object->GetComponent<RectMask>(); mask && mask->Enabled()) {
    const Rect area = placement.CanvasRect();
    clip = clip ? clip->Intersect(area) : area;
  }
  // A copy, so sorting leaves the object's own child order alone.
  auto children = object->Children();
  SortBySiblingOrder(children);
  for (const auto& child : children) VisitObject(child, placement, group, clip, raycastable, false, visit);
}

}  // namespace

void UiTreeWalk::Visit(const Canvas& rootCanvas, const std::function<void(const UiNode&)>& visit) {
  const auto object = rootCanvas.GetSceneObject();
  if (!object) return;
  VisitObject(object, UiPlacement{}, CanvasGroup::Effect{}, std::nullopt, true, true, visit);
}

}  // namespace platform
