/*
 * Stores the camera's orthographic size on a show and asks the camera controller to return to it
 * on a hide.
 */
#include "framework/ui/handlers/RestoreZoomHideHandler.h"

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"

namespace core {

void RestoreZoomHideHandler::OnShow(UIElement&, TransitionMode) {
  const auto controller = CameraControllerLookup::Get();
  const auto camera = controller ? controller->GetCamera() : nullptr;
  // Without a controller or camera, targetZoom keeps its earlier value.
  if (camera) targetZoom = camera->orthographicSize;
}

void RestoreZoomHideHandler::OnHide(UIElement&, TransitionMode) {
  if (const auto controller = CameraControllerLookup::Get()) controller->SetZoomSpeedBased(targetZoom, zoomSpeed);
}

}  // namespace core
