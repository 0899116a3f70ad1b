/*
 * Moves a content rectangle behind a viewport by dragging, wheel, inertia or a normalized
 * position. All movement ends up in the content's anchoredPosition, and both rectangles are
 * compared in the space of the content's parent. CalculateOffset tells how far a proposed move
 * would have to be corrected to leave no gap at an edge, and each movement type uses that answer
 * in its own way. A drag records its start, sets the position on each pointer move, and leaves the
 * velocity measured by the frame update to carry the content on after release.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/UiLayout.h"

namespace platform {

namespace {

constexpr std::array<EnumName<ScrollMovementType>, 3> MovementNames{{{ScrollMovementType::Unrestricted, "Unrestricted"},
                                                                      {ScrollMovementType::Elastic, "Elastic"},
                                                                      {ScrollMovementType::Clamped, "Clamped"}}};

// Lets the code below loop over axes: 0 is x, anything else y. This overload returns a reference,
// so it can be assigned to.
float& On(Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }
float On(const Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }

// Pulling past the edge moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
  // Avoids dividing by a view without extent. For a view of 500, a pull of 100 gives about 49.5,
  // and the result approaches but doesn't reach 500 however long the pull.
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

void to_json(nlohmann::json& json, const ScrollMovementType& type) { WriteEnumName<ScrollMovementType>(json, type, MovementNames); }
void from_json(const nlohmann::json& json, ScrollMovementType& type) {
  ReadEnumName<ScrollMovementType>(json, type, MovementNames, "scroll movement type");
}

std::shared_ptr<RectTransform> ScrollRect::ViewRect() const {
  if (auto named = viewport.Get()) return named;
  const auto object = GetSceneObject();
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

// Gives both rectangles in the space of the content's parent, or in canvas space when it has none.
// Returns false and leaves the outputs untouched when the content or the view is absent.
bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  const auto contentRect = content.Get();
  const auto viewRect = ViewRect();
  if (!contentRect || !viewRect) return false;
  const auto parent = contentRect->ParentRect();
  const UiPlacement parentPlacement = parent ? parent->Placement() : UiPlacement{};
  const Rect viewCanvas = viewRect->WorldRect();
  const Vector2 viewMin = parentPlacement.FromCanvas(viewCanvas.Min());
  const Vector2 viewMax = parentPlacement.FromCanvas(viewCanvas.Max());
  view = Rect::MinMax(viewMin.x, viewMin.y, viewMax.x, viewMax.y);
  const UiPlacement placement = contentRect->PlaceIn(parentPlacement);
  const Vector2 contentMin = parentPlacement.FromCanvas(placement.ToCanvas(placement.local.Min()));
  const Vector2 contentMax = parentPlacement.FromCanvas(placement.ToCanvas(placement.local.Max()));
  Vector2 min = contentMin;
  Vector2 max = contentMax;
  // Content smaller than the view is laid against the side its pivot names.
  for (int axis = 0; axis < 2; ++axis) {
    // A 300-high content in a 500-high view has an excess of 200. Pivot 1 puts it all below, so
    // the content rests against the top; pivot 0.5 puts 100 on each side. The bounds are then at
    // least as large as the view.
    const float excess = (On(view.Size(), axis)) - (On(max, axis) - On(min, axis));
    if (excess > 0) {
      const float pivotOnAxis = On(contentRect->pivot, axis);
      On(min, axis) -= excess * pivotOnAxis;
      On(max, axis) += excess * (1 - pivotOnAxis);
    }
  }
  contentBounds = Rect::MinMax(min.x, min.y, max.x, max.y);
  return true;
}

// The delta is a move not yet made; the result is what to add to it. With the view at 0 to 500 and
// bounds at 0 to 800, a delta of 30 opens a gap at the low edge and returns -30. As the bounds are
// never smaller than the view, one edge at most can gap on an axis.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == ScrollMovementType::Unrestricted) return offset;
  Rect view;
  Rect bounds;
  if (!Bounds(view, bounds)) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float min = On(bounds.Min(), axis) + On(delta, axis);
    const float max = On(bounds.Max(), axis) + On(delta, axis);
    if (min > On(view.Min(), axis))
      On(offset, axis) = On(view.Min(), axis) - min;
    else if (max < On(view.Max(), axis))
      On(offset, axis) = On(view.Max(), axis) - max;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const auto contentRect = content.Get();
  if (!contentRect) return;
  // A switched-off axis keeps its present coordinate, whatever the caller worked out for it.
  if (!horizontal) position.x = contentRect->anchoredPosition.x;
  if (!vertical) position.y = contentRect->anchoredPosition.y;
  contentRect->anchoredPosition = position;
}

// 0 means the view is at the low edge of the content (left or bottom), 1 at the high edge. With
// the view at 0 to 500 and bounds at -300 to 500 the range is 300 and the result 1. Content pulled
// past an edge gives values outside 0 to 1.
float ScrollRect::NormalizedOnAxis(int axis) const {
  Rect view;
  Rect bounds;
  if (!Bounds(view, bounds)) return 0;
  const float range = On(bounds.Size(), axis) - On(view.Size(), axis);
  // Nothing to scroll, so there is no range to divide by; the answer is one end or the other.
  if (range <= 0) return On(view.Min(), axis) > On(bounds.Min(), axis) ? 1.0f : 0.0f;
  return (On(view.Min(), axis) - On(bounds.Min(), axis)) / range;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  Rect view;
  Rect bounds;
  const auto contentRect = content.Get();
  if (!contentRect || !Bounds(view, bounds)) return;
  const float range = On(bounds.Size(), axis) - On(view.Size(), axis);
  // For a range of 300 and a view starting at 0, the value 0.25 wants the bounds to start at -75.
  // The value isn't clamped.
  const float wantedMin = On(view.Min(), axis) - value * range;
  const float move = wantedMin - On(bounds.Min(), axis);
  Vector2 position = contentRect->anchoredPosition;
  On(position, axis) += move;
  // Tiny differences are ignored, so setting the current value again doesn't stop a glide. This
  // writes the position directly and therefore also moves an axis that is switched off for the
  // user.
  if (std::abs(move) > 0.01f) {
    contentRect->anchoredPosition = position;
    On(velocity_, axis) = 0;
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(position.x, 0);
  SetNormalizedOnAxis(position.y, 1);
}

// Screen pixels are divided by the canvas scale, then taken into the parent's space, where
// anchoredPosition differences can be added to pointer differences. At scale 2, pixel (300, 200)
// is canvas point (150, 100).
Vector2 ScrollRect::PointerToLocal(Vector2 screenPosition) const {
  const auto contentRect = content.Get();
  const auto object = GetSceneObject();
  const auto canvas = object ? Canvas::RootCanvasOf(*object) : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Vector2 canvasPoint{screenPosition.x / scale, screenPosition.y / scale};
  const auto parent = contentRect ? contentRect->ParentRect() : nullptr;
  return parent ? parent->Placement().FromCanvas(canvasPoint) : canvasPoint;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Stops a glide before any drag has begun, so pressing alone holds the content still.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  const auto contentRect = content.Get();
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !contentRect) return;
  // The start point depends on the parent's placement, so layout has to be current before it is
  // measured.
  UiLayout::EnsureUpdated();
  pointerStartLocal_ = PointerToLocal(eventData.position);
  contentStartPosition_ = contentRect->anchoredPosition;
  // Keeps moves made before the drag out of the first velocity measurement.
  previousPosition_ = contentStartPosition_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const auto contentRect = content.Get();
  if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !contentRect) return;
  const Vector2 pointer = PointerToLocal(eventData.position);
  // Computed from the start of the drag, not added up from move to move, so the content stays
  // under the pointer and rounding doesn't build up.
  Vector2 position = contentStartPosition_ + (pointer - pointerStartLocal_);
  // The bounds reflect the present position, so the proposed move is passed relative to that and
  // not to the drag's start.
  const Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition);
  position = position + offset;
  if (movementType == ScrollMovementType::Elastic) {
    Rect view;
    Rect bounds;
    if (Bounds(view, bounds)) {
      // Adding the offset has put the content exactly at the edge; this gives back a damped part
      // of the pull. With an offset of -100 in a 500 view, subtracting about -49.5 leaves it 49.5
      // past the edge.
      if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
      if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // The velocity is kept, which is what lets the frame update continue the movement.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  const auto contentRect = content.Get();
  if (!IsActiveAndEnabled() || !contentRect) return;
  UiLayout::EnsureUpdated();
  Vector2 delta = eventData.scrollDelta;
  // Wheel up shows what is above: the content moves down.
  delta.y *= -1;
  // With a single open axis the stronger wheel direction drives it. In a horizontal-only area, a
  // wheel delta of (0, 1) becomes (0, -1) above and then (-1, 0) here.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = contentRect->anchoredPosition + delta * scrollSensitivity;
  // Elastic content is also stopped at the edge here, without the damped overshoot a drag allows.
  if (movementType == ScrollMovementType::Clamped || movementType == ScrollMovementType::Elastic)
    position = position + CalculateOffset(position - contentRect->anchoredPosition);
  SetContentAnchoredPosition(position);
  velocity_ = {};
}

void ScrollRect::OnFrameUpdate() {
  const auto contentRect = content.Get();
  if (!contentRect || !Engine::Exists()) return;
  // Unscaled time keeps scrolling alive when the game's time is slowed or paused. The check below
  // also protects the division by dt further down.
  const float dt = Engine::Current().Time().UnscaledDeltaTime();
  if (dt <= 0) return;
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 position = contentRect->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == ScrollMovementType::Elastic && On(offset, axis) != 0) {
        // Spring back: most of the way within the elasticity time.
        const float step = std::min(1.0f, dt / std::max(elasticity, 0.0001f));
        On(position, axis) += On(offset, axis) * step;
        // Under half a unit the remaining share is added too, so the content lands on the edge
        // instead of approaching it endlessly.
        if (std::abs(On(offset, axis)) < 0.5f) On(position, axis) += On(offset, axis) * (1 - step);
        On(velocity_, axis) = 0;
      } else if (inertia) {
        // The rate is the fraction of speed kept per second, so the decay doesn't depend on the
        // frame rate: 0.25 over half a second keeps 0.5. Below 1 unit a second the glide ends.
        On(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::abs(On(velocity_, axis)) < 1) On(velocity_, axis) = 0;
        On(position, axis) += On(velocity_, axis) * dt;
      } else {
        On(velocity_, axis) = 0;
      }
    }
    if (movementType == ScrollMovementType::Clamped) {
      // A glide would carry clamped content beyond the edge, so the new position is corrected
      // before it is stored.
      const Vector2 clampOffset = CalculateOffset(position - contentRect->anchoredPosition);
      position = position + clampOffset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    // Units moved since the last frame, as a speed, blended into the running velocity. At dt 0.02
    // a move of 6 units is 300 a second with weight 0.2, so from rest the velocity becomes 60. One
    // uneven frame thus has limited effect on the release speed.
    const Vector2 change = (contentRect->anchoredPosition - previousPosition_) * (1 / dt);
    velocity_ = velocity_ + (change - velocity_) * std::min(1.0f, dt * 10);
  }
  // Taken after all movement of this frame, so the next difference holds only what happens later.
  previousPosition_ = contentRect->anchoredPosition;
}

void ScrollRect::OnDisabled() {
  // Without this, a drag cut off by disabling would resume at the next pointer move after
  // enabling.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::VisitReferences(TemplateReferenceVisitor& visitor) {
  // Content is the one reference declared as required; without a viewport, ViewRect falls back to
  // this object's own rectangle.
  visitor.Required("content", content);
  visitor.Optional("viewport", viewport);
}

void ScrollRect::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("content", content);
  visitor.Field("viewport", viewport);
  visitor.Field("horizontal", horizontal);
  visitor.Field("vertical", vertical);
  visitor.Field("movementType", movementType);
  visitor.Field("elasticity", elasticity);
  visitor.Field("inertia", inertia);
  visitor.Field("decelerationRate", decelerationRate);
  visitor.Field("scrollSensitivity", scrollSensitivity);
}

}  // namespace platform
