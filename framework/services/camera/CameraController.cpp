/*
 * Steers the scene's main camera, handing panning and instant focusing to the movement component
 * and running its own tweens for timed moves and zooms. Initialize must run first: it looks up the
 * camera and both components and fills the list of targets. These objects are held through handles
 * and fetched anew at each use, so a call made while one is gone does nothing or returns an empty
 * result. One focus tween and one zoom tween are kept at most, and a new request stops the
 * previous one of its kind.
 */
#include "framework/services/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/camera/MathUtil.h"
#include "framework/services/camera/UiActionViewCamera.h"
#include "platform/engine/Engine.h"
#include "platform/tweens/Tweens.h"

namespace core {

namespace {

// Kills before letting go, since dropping the pointer alone need not end a running tween. Null is
// accepted, and the pointer is null afterwards.
void Stop(std::shared_ptr<platform::Tween>& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

}  // namespace

void CameraController::Initialize() {
  camera = platform::Camera::Main();
  const auto cameraNow = camera.Get();
  const auto object = cameraNow ? cameraNow->GetSceneObject() : nullptr;
  movementController = object ? object->GetComponent<CameraMovementController>() : nullptr;
  zoomController = object ? object->GetComponent<CameraZoomController>() : nullptr;
  // Targets of the first scene may have started before the controller existed.
  cameraTargets.clear();
  uiActionViewCamera.Reset();
  // Without an engine the list stays empty and there is no secondary camera; the resets above have
  // already dropped earlier ones.
  if (!platform::Engine::Exists()) return;
  for (const auto& target : platform::Engine::Current().Scenes().FindObjectsOfType<CameraTarget>()) cameraTargets.emplace_back(target);
  const auto secondary = platform::Engine::Current().Scenes().FindObjectsOfType<UiActionViewCamera>();
  if (!secondary.empty()) uiActionViewCamera = secondary.front();
}

std::shared_ptr<CameraMovementController> CameraController::MovementController() const { return movementController.Get(); }

std::shared_ptr<CameraZoomController> CameraController::ZoomController() const { return zoomController.Get(); }

std::shared_ptr<UiActionViewCamera> CameraController::GetUiActionViewCamera() const { return uiActionViewCamera.Get(); }

void CameraController::Activate() {
  if (const auto movement = movementController.Get()) movement->Activate();
  if (const auto zoom = zoomController.Get()) zoom->EnableZoom();
}

void CameraController::SetBounds(const std::shared_ptr<platform::SceneObject>& leftBottom,
                                 const std::shared_ptr<platform::SceneObject>& rightTop) {
  if (const auto movement = movementController.Get()) movement->SetBounds(leftBottom, rightTop);
}

void CameraController::FocusOn(platform::Vector3 point) {
  if (const auto movement = movementController.Get()) movement->FocusOnWorldPoint(point);
}

void CameraController::TurnOff() {
  if (const auto cameraNow = camera.Get()) cameraNow->SetEnabled(false);
}

void CameraController::TurnOn() {
  if (const auto cameraNow = camera.Get()) cameraNow->SetEnabled(true);
}

bool CameraController::PositionIsVisible(platform::Vector3 point) const {
  const auto cameraNow = camera.Get();
  if (!cameraNow) return false;
  const platform::Vector3 viewport = cameraNow->WorldToViewportPoint(point);
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void CameraController::SetPositionSpeedBased(platform::Vector3 point, float speed) {
  const auto cameraNow = camera.Get();
  const auto movement = movementController.Get();
  if (!cameraNow || !movement) return;
  const auto object = cameraNow->GetSceneObject();
  const platform::Vector3 destination = movement->CalculateCameraPositionToFocusOnPoint(*cameraNow, point);
  const float distance = platform::Vector3::Distance(object->GetTransform().Position(), destination);
  // A camera 10 units from its destination at speed 5 gets 2 seconds; a speed of zero or less
  // gives a duration of 0 instead of a division by zero.
  MoveTo(point, speed > 0 ? distance / speed : 0);
}

void CameraController::SetPositionDurationBased(platform::Vector3 point, float duration) { MoveTo(point, duration); }

void CameraController::MoveTo(platform::Vector3 point, float duration) {
  // Stopped before the checks, so the old move ends even when no new one can start, and the two do
  // not compete for the position.
  Stop(focusTween);
  const auto cameraNow = camera.Get();
  const auto movement = movementController.Get();
  if (!cameraNow || !movement) return;
  focusTween = platform::Tweens::Move(cameraNow->GetSceneObject(), movement->CalculateCameraPositionToFocusOnPoint(*cameraNow, point), duration);
  focusTween->SetEase(platform::Ease::OutQuad).SetTarget(cameraNow);
  focusTween->Play();
}

void CameraController::SetZoomSpeedBased(float target, float speed) {
  Stop(zoomTween);
  const auto cameraNow = camera.Get();
  const auto zoom = zoomController.Get();
  if (!cameraNow || !zoom) return;
  // With a range of 3 to 8, a current size of 5, a target of 10 and a speed of 5, the end is 8 and
  // the duration is (10 - 5) / 5 = 1 second. std::clamp needs _zoom.x to be no greater than
  // _zoom.y.
  const float end = std::clamp(target, zoom->_zoom.x, zoom->_zoom.y);
  // The time the requested target would take, even when the range stops the zoom short of it.
  const float duration = speed > 0 ? std::abs(target - cameraNow->orthographicSize) / speed : 0;
  // The callbacks capture handles, not shared pointers, so they do not keep the camera or the zoom
  // component alive.
  platform::ObjectHandle<platform::Camera> cameraHandle(cameraNow);
  platform::ObjectHandle<CameraZoomController> zoomHandle(zoom);
  zoomTween = platform::Tweens::To(
      [cameraHandle] {
        const auto held = cameraHandle.Get();
        return held ? held->orthographicSize : 0.0f;
      },
      [cameraHandle](const float& size) {
        if (const auto held = cameraHandle.Get()) held->orthographicSize = size;
      },
      end, duration);
  zoomTween->SetEase(platform::Ease::OutQuad).SetTarget(cameraNow);
  zoomTween->OnComplete([zoomHandle, end] {
    // During the tween the size is written straight to the camera; the zoom component is given the
    // final size on completion.
    if (const auto held = zoomHandle.Get()) held->SetOrthographicSize(end);
  });
  zoomTween->Play();
}

void CameraController::AddCameraTarget(const std::shared_ptr<CameraTarget>& target) {
  const bool present = std::any_of(cameraTargets.begin(), cameraTargets.end(), [&](const auto& handle) { return handle.Get() == target; });
  if (target && !present) cameraTargets.emplace_back(target);
}

void CameraController::RemoveCameraTarget(const CameraTarget& target) {
  const auto found = std::find_if(cameraTargets.begin(), cameraTargets.end(),
                                  [&](const auto& handle) { return handle.Get().get() == &target; });
  if (found != cameraTargets.end()) cameraTargets.erase(found);
  // Also drops handles whose targets were destroyed, so dead entries do not pile up in the list.
  std::erase_if(cameraTargets, [](const auto& handle) { return handle.IsDestroyed(); });
}

std::shared_ptr<CameraTarget> CameraController::GetCameraTarget(std::string_view tag) const {
  // Registration order decides between equal tags, and targets that are gone are passed over.
  for (const auto& handle : cameraTargets)
    if (const auto target = handle.Get(); target && target->cameraTargetTag == tag) return target;
  return nullptr;
}

platform::Vector3 CameraController::PointInPlane() const {
  const auto movement = movementController.Get();
  return movement ? movement->PointInPlane() : platform::Vector3::Zero();
}

}  // namespace core
