/*
 * Converts between camera rays, the points they meet on a plane and the camera position that
 * centres a given point. The focus position builds on CalculateFocusedPoint.
 */
#include "framework/services/camera/MathUtil.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/camera/Camera.h"

namespace core {

platform::Vector3 MathUtil::GetPointInPlane(const platform::Camera& camera, platform::Vector2 screenPoint, const platform::Plane& plane) {
  return GetPointInPlane(camera.ScreenPointToRay(screenPoint), plane);
}

platform::Vector3 MathUtil::GetPointInPlane(const platform::Ray& ray, const platform::Plane& plane) {
  if (ray.direction.y == 0) return ray.origin;
  // The plane's height is -distance (normal up); the ground's is 0.
  const float along = (ray.origin.y + plane.distance * plane.normal.y) / ray.direction.y;
  // From height 10 with direction y -0.5 and the ground plane, along is 10 / -0.5 = -20, so
  // subtracting moves 20 forward and lands at height 0. A ray that points up from above the plane
  // gets a point behind its origin.
  return ray.origin - ray.direction * along;
}

platform::Vector3 MathUtil::CalculateFocusedPoint(const platform::Camera& camera, const platform::Plane& plane) {
  const platform::Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
  const auto enter = plane.Raycast(ray);
  return enter ? ray.GetPoint(*enter) : platform::Vector3::Zero();
}

platform::Vector3 MathUtil::CalculateCameraPositionToFocusOnPoint(const platform::Camera& camera, platform::Vector3 point,
                                                                  const platform::Plane& plane) {
  const platform::Vector3 focused = CalculateFocusedPoint(camera, plane);
  const auto object = camera.GetSceneObject();
  const platform::Vector3 position = object ? object->GetTransform().Position() : platform::Vector3::Zero();
  // Moves the camera by the gap between the point shown and the point wanted: showing x 6 and
  // wanting x 10 adds 4 to its x.
  return {point.x - focused.x + position.x, position.y, point.z - focused.z + position.z};
}

platform::Vector2 MathUtil::ScreenCentre() {
  return {static_cast<float>(platform::Screen::Width() / 2), static_cast<float>(platform::Screen::Height() / 2)};
}

}  // namespace core
