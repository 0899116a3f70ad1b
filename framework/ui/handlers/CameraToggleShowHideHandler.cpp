/*
 * Turns the camera off by a delayed call after a show, and lets a hide cancel that call through a
 * flag.
 */
#include "framework/ui/handlers/CameraToggleShowHideHandler.h"

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

void CameraToggleShowHideHandler::OnShow(UIElement&, TransitionMode) {
  interruptTurnOff = false;
  // The handle lets the delayed call notice that the handler is gone.
  const platform::ObjectHandle<CameraToggleShowHideHandler> self(std::static_pointer_cast<CameraToggleShowHideHandler>(shared_from_this()));
  HandlerDelay::After(turnOffDelay, [self] {
    const auto handler = self.Get();
    // Checked when the delay ends, not when it starts, so a hide in between still counts.
    if (!handler || handler->interruptTurnOff) return;
    if (const auto camera = CameraControllerLookup::Get()) camera->TurnOff();
  });
}

void CameraToggleShowHideHandler::OnHide(UIElement&, TransitionMode) {
  interruptTurnOff = true;
  if (const auto camera = CameraControllerLookup::Get()) camera->TurnOn();
}

}  // namespace core
