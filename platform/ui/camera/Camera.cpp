/*
 * Finds the main camera and converts between screen pixels, viewport and world. Projection takes a
 * fresh snapshot of the object's transform, the Screen size and the camera's fields, and the
 * conversions go through it, so a moved camera or resized screen counts from the next call.
 */
#include "platform/ui/camera/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

std::shared_ptr<Camera> Camera::Main() {
  return Engine::Exists() ? Engine::Current().Scenes().FindFirstObjectOfType<Camera>() : nullptr;
}

// Without a scene object the projection keeps its own default position and rotation.
OrthographicProjection Camera::Projection() const {
  OrthographicProjection projection;
  if (const auto object = GetSceneObject()) {
    projection.position = object->GetTransform().Position();
    projection.rotation = object->GetTransform().Rotation();
  }
  const Vector2 size = ScreenSize();
  // A screen of zero height gives aspect 1 instead of a division by zero; 1920 by 1080 gives about
  // 1.78.
  projection.aspect = size.y > 0 ? size.x / size.y : 1;
  projection.orthographicSize = orthographicSize;
  projection.nearClipPlane = nearClipPlane;
  projection.farClipPlane = farClipPlane;
  return projection;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(OrthographicProjection::ScreenToViewport(screen, ScreenSize()));
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  // The viewport depth is dropped.
  const Vector3 viewport = WorldToViewportPoint(world);
  return OrthographicProjection::ViewportToScreen({viewport.x, viewport.y}, ScreenSize());
}

void Camera::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("orthographicSize", orthographicSize);
  visitor.Field("nearClipPlane", nearClipPlane);
  visitor.Field("farClipPlane", farClipPlane);
}

}  // namespace platform
