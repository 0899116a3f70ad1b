/*
 * Adds the target to the application's camera controller at start and takes it out on destruction,
 * looking the controller up afresh and skipping the step without one.
 */
#include "framework/services/camera/CameraTarget.h"

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"

namespace core {

void CameraTarget::OnStarted() {
  if (const auto controller = CameraControllerLookup::Get())
    controller->AddCameraTarget(std::static_pointer_cast<CameraTarget>(shared_from_this()));
}

void CameraTarget::OnDestroyed() {
  if (const auto controller = CameraControllerLookup::Get()) controller->RemoveCameraTarget(*this);
}

}  // namespace core
