/*
 * Works out where a UI rectangle lies from its parent's rectangle, its anchors, size, pivot and
 * scale. PlaceIn does the arithmetic for one level, while Placement and LocalRect climb the
 * parents and apply it on the way back down. Nothing is cached, so each query walks the chain
 * again and sees field changes at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform {

// Looks at the direct parent only: an object without a RectTransform in between ends the chain,
// even if one further up has a rectangle.
std::shared_ptr<RectTransform> RectTransform::ParentRect() const {
  const auto object = GetSceneObject();
  const auto parent = object ? object->Parent() : nullptr;
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
  const Rect& area = parent.local;
  const Vector2 anchoredMin{area.x + area.width * anchorMin.x, area.y + area.height * anchorMin.y};
  const Vector2 anchoredMax{area.x + area.width * anchorMax.x, area.y + area.height * anchorMax.y};
  // In a parent 400 wide, anchors 0.25 and 0.75 span 200, and a sizeDelta of -20 makes the width
  // 180. With equal anchors the span is 0 and sizeDelta is the size itself.
  const Vector2 size{anchoredMax.x - anchoredMin.x + sizeDelta.x, anchoredMax.y - anchoredMin.y + sizeDelta.y};
  const Vector2 pivotAt{anchoredMin.x + (anchoredMax.x - anchoredMin.x) * pivot.x + anchoredPosition.x,
                        anchoredMin.y + (anchoredMax.y - anchoredMin.y) * pivot.y + anchoredPosition.y};
  Vector2 ownScale{1, 1};
  if (const auto object = GetSceneObject()) {
    const Vector3 scale = object->GetTransform().LocalScale();
    ownScale = {scale.x, scale.y};
  }
  UiPlacement placement;
  placement.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  placement.origin = parent.ToCanvas(pivotAt);
  // Scale is kept apart from the local rectangle, so children anchor to the unscaled size and take
  // the product of the scales down the tree.
  placement.scale = {parent.scale.x * ownScale.x, parent.scale.y * ownScale.y};
  return placement;
}

UiPlacement RectTransform::Placement() const {
  const auto parent = ParentRect();
  return PlaceIn(parent ? parent->Placement() : UiPlacement{});
}

// Size depends on the parents' sizes but not on their scale or canvas position, so only the local
// area is handed on.
Rect RectTransform::LocalRect() const {
  const auto parent = ParentRect();
  UiPlacement area;
  if (parent) area.local = parent->LocalRect();
  return PlaceIn(area).local;
}

Rect RectTransform::WorldRect() const { return Placement().CanvasRect(); }

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  const Rect rect = WorldRect();
  corners[0] = {rect.x, rect.y, 0};
  corners[1] = {rect.x, rect.YMax(), 0};
  corners[2] = {rect.XMax(), rect.YMax(), 0};
  corners[3] = {rect.XMax(), rect.y, 0};
}

// Solves PlaceIn's size formula for sizeDelta: with a parent 400 wide, anchors 0 and 1 and a
// wanted width of 300, it becomes -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const auto parent = ParentRect();
  const Vector2 parentSize = parent ? parent->Size() : Vector2{};
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
  const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  float& min = horizontal ? anchorMin.x : anchorMin.y;
  float& max = horizontal ? anchorMax.x : anchorMax.y;
  min = anchor;
  max = anchor;
  float& delta = horizontal ? sizeDelta.x : sizeDelta.y;
  delta = size;
  const float pivotOnAxis = horizontal ? pivot.x : pivot.y;
  float& position = horizontal ? anchoredPosition.x : anchoredPosition.y;
  // The position is the pivot's signed distance from the edge. Inset 10, size 100 and pivot 0.25
  // give 35 from the left, but -10 - 75 = -85 from the right.
  position = fromEnd ? -inset - size * (1 - pivotOnAxis) : inset + size * pivotOnAxis;
}

void RectTransform::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("anchorMin", anchorMin);
  visitor.Field("anchorMax", anchorMax);
  visitor.Field("anchoredPosition", anchoredPosition);
  visitor.Field("sizeDelta", sizeDelta);
  visitor.Field("pivot", pivot);
}

}  // namespace platform
