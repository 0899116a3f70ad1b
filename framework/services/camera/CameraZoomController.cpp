/*
 * Keeps a zoom factor and the orthographic size of the camera on the same object in step. Pinch
 * deltas and direct requests go through SetZoom, which clamps the factor and writes the size; an
 * animated zoom moves the size first and stores the factor when it ends. EnableZoom subscribes to
 * the pinches and DisableZoom drops them. While a pinch runs, the movement controller beside it is
 * unsubscribed from its swipes, and OnPinchEnd gives them back.
 */
#include "framework/services/camera/CameraZoomController.h"

#include <algorithm>

#include "framework/services/camera/CameraMovementController.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace core {

// Copies the designer values only. The copy starts uninitialised and without subscriptions, so
// OnCreated reads the factor from its own camera and two components never share one set of pinch
// subscriptions.
CameraZoomController::CameraZoomController(const CameraZoomController& other)
    : platform::EngineComponent(other), platform::JsonFields(other), zoomInverseSpeed(other.zoomInverseSpeed), _zoom(other._zoom) {}

std::shared_ptr<platform::EngineComponent> CameraZoomController::Clone() const { return std::make_shared<CameraZoomController>(*this); }

std::shared_ptr<platform::Camera> CameraZoomController::Cam() const {
  const auto object = GetSceneObject();
  return object ? object->GetComponent<platform::Camera>() : nullptr;
}

std::shared_ptr<CameraMovementController> CameraZoomController::Movement() const {
  const auto object = GetSceneObject();
  return object ? object->GetComponent<CameraMovementController>() : nullptr;
}

float CameraZoomController::DistanceToGround() const {
  const auto camera = Cam();
  return camera ? (camera->farClipPlane - camera->nearClipPlane) / 2 : 0;
}

void CameraZoomController::OnCreated() {
  if (initialized) return;
  initialized = true;
  const auto camera = Cam();
  const float range = _zoom.y - _zoom.x;
  // Reads the factor back from the size: with limits 5 and 15, a camera at size 8 gives (8 - 5) /
  // 10 = 0.3. Equal limits leave the factor at 0 instead of dividing by zero.
  if (camera && range != 0) currentZoomFactor = (camera->orthographicSize - _zoom.x) / range;
}

void CameraZoomController::SetZoom(float factor) {
  const float clamped = std::clamp(factor, 0.0f, 1.0f);
  currentZoomFactor = clamped;
  if (const auto camera = Cam()) camera->orthographicSize = _zoom.x + (_zoom.y - _zoom.x) * clamped;
}

void CameraZoomController::SetOrthographicSize(float size) {
  const float range = _zoom.y - _zoom.x;
  // Inverse of the formula in SetZoom: with limits 5 and 15, size 12 becomes factor 0.7. A size
  // outside the limits ends at the nearer one through SetZoom's clamp.
  SetZoom(range == 0 ? 0 : (size - _zoom.x) / range);
}

void CameraZoomController::SetZoomAnimated(float factor, float duration, std::function<void()> callback) {
  const auto camera = Cam();
  if (!camera) return;
  const float clamped = std::clamp(factor, 0.0f, 1.0f);
  platform::ObjectHandle<platform::Camera> cameraHandle(camera);
  platform::ObjectHandle<CameraZoomController> self(std::static_pointer_cast<CameraZoomController>(shared_from_this()));
  auto tween = platform::Tweens::To(
      [cameraHandle] {
        const auto held = cameraHandle.Get();
        return held ? held->orthographicSize : 0.0f;
      },
      [cameraHandle](const float& size) {
        if (const auto held = cameraHandle.Get()) held->orthographicSize = size;
      },
      _zoom.x + (_zoom.y - _zoom.x) * clamped, duration);
  tween->SetTarget(camera);
  // The factor changes only here, so CurrentZoomFactor answers the old value while the tween runs.
  // The callback is called even if the controller is gone by then.
  tween->OnComplete([self, clamped, callback = std::move(callback)] {
    if (const auto zoom = self.Get()) zoom->currentZoomFactor = clamped;
    if (callback) callback();
  });
  tween->Play();
}

void CameraZoomController::EnableZoom() {
  // A second subscription would apply each pinch delta twice. When there are no gestures yet,
  // listeningEvents stays false, so a later call can try again.
  if (listeningEvents) return;
  const auto gestures = platform::TouchGestures::Current();
  if (!gestures) return;
  listeningEvents = true;
  pinchSubscriptions = std::make_shared<platform::CompositeDisposable>();
  platform::ObjectHandle<CameraZoomController> self(std::static_pointer_cast<CameraZoomController>(shared_from_this()));
  pinchSubscriptions->Add(gestures->OnPinchIn().Subscribe([self](const platform::PinchGesture& gesture) {
    if (const auto zoom = self.Get()) zoom->OnPinchIn(gesture);
  }));
  pinchSubscriptions->Add(gestures->OnPinchOut().Subscribe([self](const platform::PinchGesture& gesture) {
    if (const auto zoom = self.Get()) zoom->OnPinchOut(gesture);
  }));
  pinchSubscriptions->Add(gestures->OnPinch().Subscribe([self](const platform::PinchGesture& gesture) {
    if (const auto zoom = self.Get()) zoom->OnPinch(gesture);
  }));
  pinchSubscriptions->Add(gestures->OnPinchEnd().Subscribe([self](const platform::Unit&) {
    if (const auto zoom = self.Get()) zoom->OnPinchEnd();
  }));
}

void CameraZoomController::DisableZoom() {
  if (!listeningEvents) return;
  listeningEvents = false;
  if (pinchSubscriptions) pinchSubscriptions->Dispose();
  pinchSubscriptions.reset();
  // Called by hand because no end event arrives after the subscriptions are disposed; turning zoom
  // off in mid-pinch would otherwise leave the swipes suspended.
  OnPinchEnd();
}

void CameraZoomController::OnPinch(const platform::PinchGesture& gesture) {
  if (IsPointerOverUiObject(gesture)) return;
  const auto movement = Movement();
  // Only a controller that is listening gets suspended and remembered. Swipes that were already
  // off before the pinch therefore stay off after it, and further OnPinch calls of the same pinch
  // change nothing.
  if (movement && movement->ListeningEvents()) {
    // A pinch never pans.
    wasCameraMovementEnabled = true;
    movement->UnsubscribeFromEvents();
  }
}

void CameraZoomController::OnPinchIn(const platform::PinchGesture& gesture) {
  if (IsPointerOverUiObject(gesture) || zoomInverseSpeed == 0) return;
  // With zoomInverseSpeed 750, a delta of 75 pixels adds 0.1 to the factor, which is one unit of
  // size between limits 5 and 15.
  SetZoom(currentZoomFactor + gesture.deltaPixels / zoomInverseSpeed);
}

void CameraZoomController::OnPinchOut(const platform::PinchGesture& gesture) {
  if (IsPointerOverUiObject(gesture) || zoomInverseSpeed == 0) return;
  SetZoom(currentZoomFactor - gesture.deltaPixels / zoomInverseSpeed);
}

void CameraZoomController::OnPinchEnd() {
  const auto movement = Movement();
  if (movement && wasCameraMovementEnabled) movement->SubscribeToEvents();
  wasCameraMovementEnabled = false;
}

void CameraZoomController::OnDestroyed() {
  if (pinchSubscriptions) pinchSubscriptions->Dispose();
  pinchSubscriptions.reset();
  listeningEvents = false;
}

void CameraZoomController::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("zoomInverseSpeed", zoomInverseSpeed);
  visitor.Field("_zoom", _zoom);
}

}  // namespace core
