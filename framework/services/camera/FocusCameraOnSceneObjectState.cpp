/*
 * Runs a camera focus as one state of the stack machine. PerformState finds the object and the
 * camera, then starts the move and the optional zoom. Each part sets its own flag, focused or
 * zoomed, at once when instant and from its tween's end callback when animated, and TestCompletion
 * reports success when both are set. Failure, interruption and cancelling also end in Report,
 * which lets one report through per run and kills the tweens.
 */
#include "framework/services/camera/FocusCameraOnSceneObjectState.h"

#include <algorithm>
#include <cmath>

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/camera/ICameraFocus.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"
#include "platform/tweens/Tweens.h"

namespace core {

FocusCameraOnSceneObjectState::FocusCameraOnSceneObjectState(const std::shared_ptr<platform::SceneObject>& object, float offsetX,
                                                             float offsetY, bool instantFocus, float focusSpeed,
                                                             platform::Ease focusEase, bool changeZoom, bool instantZoom,
                                                             float targetZoom, float zoomSpeed, platform::Ease zoomEase)
    : object(object),
      offsetX(offsetX),
      offsetY(offsetY),
      instantFocus(instantFocus),
      focusSpeed(focusSpeed),
      focusEase(focusEase),
      changeZoom(changeZoom),
      instantZoom(instantZoom),
      targetZoom(targetZoom),
      zoomSpeed(zoomSpeed),
      zoomEase(zoomEase) {}

// The first live ICameraFocus component with a non-null target wins. The redirect goes one step
// only: the object it leads to isn't asked for a redirect of its own.
std::shared_ptr<platform::SceneObject> FocusCameraOnSceneObjectState::FocusObject() const {
  const auto target = object.Get();
  if (!target) return nullptr;
  for (const auto& component : target->Components())
    if (const auto focus = std::dynamic_pointer_cast<ICameraFocus>(component); focus && !component->IsDestroyed())
      if (auto redirected = focus->GetTarget()) return redirected;
  return target;
}

platform::Vector3 FocusCameraOnSceneObjectState::FocusPoint(const platform::SceneObject& focusObject) const {
  // offsetY moves the point along z, not up: an object at (2, 0, 3) with offsets 1 and 4 gives (3,
  // 0, 7).
  return focusObject.GetTransform().Position() + platform::Vector3(offsetX, 0, offsetY);
}

void FocusCameraOnSceneObjectState::PerformState(const StackStateMachinePtr& stateMachine) {
  // Cleared so that the same state can run again; a reported flag left from an earlier run would
  // swallow the new report.
  focused = false;
  zoomed = false;
  reported = false;
  const auto focusObject = FocusObject();
  const auto controller = CameraControllerLookup::Get();
  if (!focusObject) {
    platform::Log::Error(NoObjectError);
    Report(stateMachine, false);
    return;
  }
  const auto camera = controller ? controller->GetCamera() : nullptr;
  const auto movement = controller ? controller->MovementController() : nullptr;
  const auto zoom = controller ? controller->ZoomController() : nullptr;
  if (!camera || !movement) {
    platform::Log::Error("No world camera to focus on '" + focusObject->Name() + "'");
    Report(stateMachine, false);
    return;
  }
  const platform::Vector3 point = FocusPoint(*focusObject);
  auto self = std::static_pointer_cast<FocusCameraOnSceneObjectState>(shared_from_this());

  if (instantFocus) {
    controller->FocusOn(point);
    focused = true;
  } else {
    const auto cameraObject = camera->GetSceneObject();
    const platform::Vector3 destination = movement->CalculateCameraPositionToFocusOnPoint(*camera, point);
    // Every tween of the camera stops, a zoom the controller runs included.
    platform::Tweens::KillAll(*camera);
    const float distance = platform::Vector3::Distance(cameraObject->GetTransform().Position(), destination);
    // The duration follows from the distance: 30 units at speed 15 give 2. A speed of 0 or less
    // gives duration 0 and avoids the division.
    const auto tween = platform::Tweens::Move(cameraObject, destination, focusSpeed > 0 ? distance / focusSpeed : 0);
    focusTween = tween;
    // SetTarget ties the tween to the camera, which is how KillAll finds it. KillAll therefore has
    // to run before this tween and the zoom's are made, or it would stop them too.
    tween->SetEase(focusEase).SetTarget(camera);
    tween->OnComplete([self, stateMachine] {
      self->focused = true;
      self->TestCompletion(stateMachine);
    });
    tween->Play();
  }

  if (changeZoom && zoom) {
    if (!instantZoom) {
      const float requested = targetZoom;
      targetZoom = std::clamp(targetZoom, zoom->_zoom.x, zoom->_zoom.y);
      // The duration is measured to the size asked for, before clamping: from size 10 to a
      // requested 20 at speed 5 it is 2, even if the limit ends the zoom at 15. The clamp needs
      // _zoom.x to be no greater than _zoom.y.
      const float duration = zoomSpeed > 0 ? std::abs(requested - camera->orthographicSize) / zoomSpeed : 0;
      platform::ObjectHandle<platform::Camera> cameraHandle(camera);
      platform::ObjectHandle<CameraZoomController> zoomHandle(zoom);
      const auto tween = platform::Tweens::To(
          [cameraHandle] {
            const auto held = cameraHandle.Get();
            return held ? held->orthographicSize : 0.0f;
          },
          [cameraHandle](const float& size) {
            if (const auto held = cameraHandle.Get()) held->orthographicSize = size;
          },
          targetZoom, duration);
      zoomTween = tween;
      tween->SetEase(zoomEase).SetTarget(camera);
      tween->OnComplete([self, stateMachine, zoomHandle] {
        // The tween wrote the camera's size directly, so the controller's factor is still the old
        // one. This call brings it in line, and the next pinch starts from the size shown.
        if (const auto held = zoomHandle.Get()) held->SetOrthographicSize(self->targetZoom);
        self->zoomed = true;
        self->TestCompletion(stateMachine);
      });
      tween->Play();
      return;
    }
    zoom->SetOrthographicSize(targetZoom);
  }
  // Reached when no zoom is wanted, no zoom controller exists or the zoom was instant. With an
  // instant focus as well, the state completes inside the PerformState call.
  zoomed = true;
  TestCompletion(stateMachine);
}

void FocusCameraOnSceneObjectState::TestCompletion(const StackStateMachinePtr& stateMachine) {
  if (focused && zoomed) Report(stateMachine, true);
}

void FocusCameraOnSceneObjectState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  // Has to come before FocusOn, or a move still running would pull the camera away from the point
  // again.
  StopTweens();
  const auto controller = CameraControllerLookup::Get();
  if (const auto focusObject = FocusObject(); focusObject && controller) controller->FocusOn(focusObject->GetTransform().Position());
  Report(stateMachine, true);
}

void FocusCameraOnSceneObjectState::Cancel(const StackStateMachinePtr& stateMachine) {
  StopTweens();
  Report(stateMachine, false);
}

void FocusCameraOnSceneObjectState::CompleteOnStart(const StackStateMachinePtr& stateMachine) {
  // Clears the flag itself, because this path doesn't go through PerformState. The state completes
  // even when the object or the controller is absent; only the focus is skipped.
  reported = false;
  const auto controller = CameraControllerLookup::Get();
  if (const auto focusObject = FocusObject(); focusObject && controller) controller->FocusOn(FocusPoint(*focusObject));
  Report(stateMachine, true);
}

void FocusCameraOnSceneObjectState::StopTweens() {
  // A zoom left running would end later and report this state again, completing whatever state
  // the machine runs by then.
  if (const auto tween = focusTween.lock()) tween->Kill();
  if (const auto tween = zoomTween.lock()) tween->Kill();
}

void FocusCameraOnSceneObjectState::Report(const StackStateMachinePtr& stateMachine, bool completed) {
  if (reported) return;
  // Set before the tweens are killed and the machine is told, so a call that comes back here from
  // either of them returns at once.
  reported = true;
  StopTweens();
  if (completed)
    stateMachine->StateCompleted(*this);
  else
    stateMachine->StateFailed(*this);
}

}  // namespace core
