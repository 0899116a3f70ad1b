#pragma once

#include <algorithm>

#include "platform/engine/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards on canvases).
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  // Edges included, so a point on a shared edge hits both neighbours.
  bool Contains(Vector2 point) const { return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax(); }
  // Strict on both axes: rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }
  // The common part; an empty rectangle when there is none.
  Rect Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(XMax(), other.XMax());
    const float top = std::min(YMax(), other.YMax());
    return MinMax(left, bottom, std::max(left, right), std::max(bottom, top));
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
