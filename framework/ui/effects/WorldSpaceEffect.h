#pragma once

#include <any>
#include <memory>

#include "framework/ui/effects/VisualEffect.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/camera/Camera.h"

namespace core {

// An effect drawn on a canvas over the world, at the screen point of the world point it marks, and
// scaled with the camera's zoom so that it keeps its size against the world (1 at the reference
// orthographic size). While the camera is off (a screen covers the world) it freezes.
// Designer field: "referenceOrthographicSize" (30).
class WorldSpaceEffect : public VisualEffect {
 public:
  float referenceOrthographicSize = 30;

  // The canvas rectangle it lives under and the world camera; WorldSpaceEffects sets both.
  platform::ObjectHandle<platform::RectTransform> root;
  platform::ObjectHandle<platform::Camera> mainCamera;

  void Play(const std::any& context) override;
  void Stop() override;
  // The world point it marks.
  virtual platform::Vector3 SnapPosition() const = 0;

 protected:
  WorldSpaceEffect() = default;
  // Settings only: a copy marks nothing yet.
  WorldSpaceEffect(const WorldSpaceEffect& other) : VisualEffect(other), referenceOrthographicSize(other.referenceOrthographicSize) {}

  virtual void OnPlay(const std::any& context) = 0;
  virtual void OnUpdate() {}
  virtual void OnStop() {}

  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Place();
};

}  // namespace core
