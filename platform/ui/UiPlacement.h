#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform {

// Where a rectangle lies on its canvas: its rectangle in its own units (around the pivot, as the
// children see it) and the map from those units to canvas units (offset plus a per-axis scale).
struct UiPlacement {
  Rect local;
  Vector2 origin;
  Vector2 scale{1, 1};

  Vector2 ToCanvas(Vector2 point) const { return {origin.x + point.x * scale.x, origin.y + point.y * scale.y}; }
  Vector2 FromCanvas(Vector2 point) const { return {(point.x - origin.x) / scale.x, (point.y - origin.y) / scale.y}; }
  Rect CanvasRect() const {
    const Vector2 min = ToCanvas(local.Min());
    const Vector2 max = ToCanvas(local.Max());
    return Rect::MinMax(min.x, min.y, max.x, max.y);
  }
};

}  // namespace platform
