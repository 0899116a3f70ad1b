#include "framework/services/camera/MathUtil.h"

#include "platform/ui/camera/Camera.h"

namespace core {

platform::Vector3 MathUtil::GetPointInPlane(const platform::Camera& camera, platform::Vector2 screenPoint, const platform::Plane& plane) {
  return GetPointInPlane(camera.ScreenPointToRay(screenPoint), plane);
}

platform::Vector3 MathUtil::GetPointInPlane(const platform::Ray& ray, const platform::Plane& plane) {
  if (ray.direction.y == 0) return ray.origin;
  // The plane's height is -distance (normal up); the ground's is 0.
  const float along = (ray.origin.y + plane.distance * plane.normal.y) / ray.direction.y;
  return ray.origin - ray.direction * along;
}

}  // namespace core
