#pragma once

#include <array>

#include "platform/engine/math/Vector3.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/camera/Camera.h"

namespace core {

// Where UI rectangles lie against each other and against the screen.
class RendererExtensions {
 public:
  using Corners = std::array<platform::Vector3, 4>;

  // Whether the target's rectangle overlaps the area's; rectangles that only touch do not. Both are
  // read through the one corner buffer.
  static bool Overlaps(const platform::RectTransform& target, const platform::RectTransform& area, Corners& corners);
  // How many of the rectangle's corners the camera shows on the screen.
  static int CountCornersVisibleFrom(const platform::RectTransform& rectangle, const platform::Camera& camera);
  static bool IsFullyVisibleFrom(const platform::RectTransform& rectangle, const platform::Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) == 4;
  }
  static bool IsVisibleFrom(const platform::RectTransform& rectangle, const platform::Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) > 0;
  }

 private:
  // From corners in the order bottom-left, top-left, top-right, bottom-right; a rectangle given
  // upside down keeps its negative size.
  static platform::Rect FromCorners(const Corners& corners);
};

}  // namespace core
