#pragma once

#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Camera;
}

namespace core {

// Where the world camera's rays reach the ground.
class MathUtil {
 public:
  // The ray from the camera through the screen point (pixels, origin bottom left), met with the plane.
  static platform::Vector3 GetPointInPlane(const platform::Camera& camera, platform::Vector2 screenPoint, const platform::Plane& plane);
  // The point where the ray reaches the horizontal plane at the plane's height; a ray that runs level
  // never does, and answers its origin.
  static platform::Vector3 GetPointInPlane(const platform::Ray& ray, const platform::Plane& plane);
  // The plane's point at the centre of the camera's view; zero when the view misses the plane.
  static platform::Vector3 CalculateFocusedPoint(const platform::Camera& camera, const platform::Plane& plane);
  // Where the camera must be, moving on x and z only, to show the point in the centre.
  static platform::Vector3 CalculateCameraPositionToFocusOnPoint(const platform::Camera& camera, platform::Vector3 point,
                                                                 const platform::Plane& plane);
  // The screen's centre in whole pixels, as the screen's own halves.
  static platform::Vector2 ScreenCentre();
};

}  // namespace core
