#include "framework/services/camera/CameraTypes.h"

#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/camera/CameraZoomController.h"

namespace core {

void RegisterCameraSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<CameraMovementController>("CameraMovementController");
  kinds.Add<CameraZoomController>("CameraZoomController");
  kinds.Add<CameraTarget>("CameraTarget");
}

}  // namespace core
