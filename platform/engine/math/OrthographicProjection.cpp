/*
 * Maps viewport points to world rays and world points back, through eye space scaled by the view's
 * half sizes.
 */
#include "platform/engine/math/OrthographicProjection.h"

namespace platform {

Ray OrthographicProjection::ViewportPointToRay(Vector2 viewport) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect;
  // With size 5 and aspect 2, viewport (1, 0.5) becomes local (10, 0, nearClipPlane).
  const Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, nearClipPlane};
  return {position + rotation * local, rotation * Vector3::Forward()};
}

Vector3 OrthographicProjection::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = rotation.Inverse() * (world - position);
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect;
  // A view of zero width or height answers the middle, 0.5, instead of dividing by zero.
  return {halfWidth == 0 ? 0.5f : local.x / (2 * halfWidth) + 0.5f,
          halfHeight == 0 ? 0.5f : local.y / (2 * halfHeight) + 0.5f, local.z};
}

}  // namespace platform
