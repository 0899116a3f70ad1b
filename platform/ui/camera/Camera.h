#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/OrthographicProjection.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

// An orthographic camera on its scene object: it looks along the object's forward axis and shows the
// whole Screen. Disabling it stops the world from being drawn through it.
class Camera final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Camera>(*this); }

  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The first running camera of the loaded scenes, or nothing.
  static std::shared_ptr<Camera> Main();

  // The view as it is now: the object's world position and rotation, the Screen's aspect.
  OrthographicProjection Projection() const;
  Ray ViewportPointToRay(Vector2 viewport) const { return Projection().ViewportPointToRay(viewport); }
  // Screen pixels, origin bottom left.
  Ray ScreenPointToRay(Vector2 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
  Vector2 WorldToScreenPoint(Vector3 world) const;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
