#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// An orthographic view: a box in front of the eye, orthographicSize half its height and
// orthographicSize × aspect half its width, between the near and far clip distances. Viewport points
// run from (0, 0) at the bottom left to (1, 1) at the top right; screen points are pixels the same way up.
struct OrthographicProjection {
  Vector3 position;
  Quaternion rotation;
  float orthographicSize = 5;
  // Width over height of the screen.
  float aspect = 1;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The ray through the viewport point, from the near plane, along the view direction.
  Ray ViewportPointToRay(Vector2 viewport) const;
  // x and y the viewport point, z the distance in front of the eye.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // Viewport point to screen pixels, and back.
  static Vector2 ViewportToScreen(Vector2 viewport, Vector2 screenSize) {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y};
  }
  static Vector2 ScreenToViewport(Vector2 screen, Vector2 screenSize) {
    return {screen.x / screenSize.x, screen.y / screenSize.y};
  }
};

}  // namespace platform
