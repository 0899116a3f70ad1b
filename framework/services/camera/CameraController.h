#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/camera/Camera.h"

namespace core {

class CameraMovementController;
class CameraTarget;
class CameraZoomController;
class UiActionViewCamera;

// The application's world camera: the scene's main camera with its movement and zoom components,
// the tweens that move and zoom it, and the register of camera targets. Made, initialized and
// activated once by the start-up and kept for the whole run.
class CameraController {
 public:
  // Takes the main camera and its two components, the scene's first secondary camera, and the camera
  // targets already running.
  void Initialize();
  // Starts panning and zooming.
  void Activate();
  void SetBounds(const std::shared_ptr<platform::SceneObject>& leftBottom, const std::shared_ptr<platform::SceneObject>& rightTop);
  // Centres the point at once.
  void FocusOn(platform::Vector3 point);
  // The camera stops or resumes drawing.
  void TurnOff();
  void TurnOn();
  // Whether the point shows on the screen, edges included.
  bool PositionIsVisible(platform::Vector3 point) const;
  // Tweens the camera to centre the point, over distance / speed seconds (out-quad).
  void SetPositionSpeedBased(platform::Vector3 point, float speed);
  void SetPositionDurationBased(platform::Vector3 point, float duration);
  // Tweens the orthographic size to the target within the zoom range, over the time the requested
  // target would take at the speed (out-quad).
  void SetZoomSpeedBased(float target, float speed);

  // Appends the target unless it is registered already.
  void AddCameraTarget(const std::shared_ptr<CameraTarget>& target);
  void RemoveCameraTarget(const CameraTarget& target);
  // The first registered target bearing the tag, or nothing.
  std::shared_ptr<CameraTarget> GetCameraTarget(std::string_view tag) const;
  // The ground point under the screen centre.
  platform::Vector3 PointInPlane() const;

  std::shared_ptr<platform::Camera> GetCamera() const { return camera.Get(); }
  std::shared_ptr<CameraMovementController> MovementController() const;
  std::shared_ptr<CameraZoomController> ZoomController() const;
  // The secondary camera found in the scene; nothing when there is none.
  std::shared_ptr<UiActionViewCamera> GetUiActionViewCamera() const;

 private:
  void MoveTo(platform::Vector3 point, float duration);

  platform::ObjectHandle<platform::Camera> camera;
  platform::ObjectHandle<CameraMovementController> movementController;
  platform::ObjectHandle<CameraZoomController> zoomController;
  platform::ObjectHandle<UiActionViewCamera> uiActionViewCamera;
  std::vector<platform::ObjectHandle<CameraTarget>> cameraTargets;
  std::shared_ptr<platform::Tween> focusTween;
  std::shared_ptr<platform::Tween> zoomTween;
};

}  // namespace core
