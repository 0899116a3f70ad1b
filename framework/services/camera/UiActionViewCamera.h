#pragma once

#include <functional>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/camera/Camera.h"

namespace core {

// A secondary camera with its own Camera on its object, switched on to show a world point closely
// (an action seen from the UI) and off again. It keeps its distance from the ground point it shows and
// focuses as the world camera's movement does. Scene data; no designer fields.
class UiActionViewCamera final : public platform::EngineComponent, public platform::JsonFields {
 public:
  // How far it stays from the ground point in the centre of its view.
  static constexpr float DistanceToGround = 50;

  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<UiActionViewCamera>(*this); }

  platform::Plane plane = platform::Plane::Ground();
  platform::Vector3 targetPosition;
  platform::Vector3 lastMove;

  // A size above 0 replaces the camera's orthographic size; then it centres the point and the
  // camera draws.
  void Activate(platform::Vector3 point, float orthographicSize);
  // The camera stops drawing.
  void Deactivate();
  // At once, moving on x and z only.
  void FocusOnWorldPoint(platform::Vector3 point);
  void FocusOnWorldPointAnimated(platform::Vector3 point, float duration, std::function<void()> callback);
  // Puts the camera at the point, then at the distance to the ground from the point it shows; answers
  // where it ended.
  platform::Vector3 SetCameraPosition(platform::Vector3 position);
  void Lock() { isLocked = true; }
  void Unlock() { isLocked = false; }
  bool IsLocked() const { return isLocked; }

  std::shared_ptr<platform::Camera> CurrentCamera() const { return currentCamera.Get(); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
  // Takes its own camera and sets it at its distance from the ground point it shows.
  void OnStarted() override;

 private:
  platform::Vector3 CameraPosition() const;
  void PutCamera(platform::Vector3 position);

  platform::ObjectHandle<platform::Camera> currentCamera;
  bool isLocked = false;
};

}  // namespace core
