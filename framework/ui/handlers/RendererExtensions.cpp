/*
 * Reduces world corners to plain rectangles for overlap tests and counts corners that project onto
 * the screen.
 */
#include "framework/ui/handlers/RendererExtensions.h"

#include "platform/ui/Screen.h"

namespace core {

platform::Rect RendererExtensions::FromCorners(const Corners& corners) {
  // Corners (10,20), (10,50), (90,50), (90,20) give x 10, y 20, width 80 and height 30.
  return {corners[0].x, corners[0].y, corners[3].x - corners[0].x, corners[1].y - corners[0].y};
}

bool RendererExtensions::Overlaps(const platform::RectTransform& target, const platform::RectTransform& area, Corners& corners) {
  area.GetWorldCorners(corners);
  // Must be taken before the next GetWorldCorners call, which overwrites the shared buffer.
  const platform::Rect areaRect = FromCorners(corners);
  target.GetWorldCorners(corners);
  const platform::Rect targetRect = FromCorners(corners);
  return areaRect.Overlaps(targetRect);
}

int RendererExtensions::CountCornersVisibleFrom(const platform::RectTransform& rectangle, const platform::Camera& camera) {
  Corners corners;
  rectangle.GetWorldCorners(corners);
  const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
  int visible = 0;
  for (const auto& corner : corners)
    if (screen.Contains(camera.WorldToScreenPoint(corner))) ++visible;
  return visible;
}

}  // namespace core
