/*
 * Fills the registries it is handed with this folder's camera types: four scene components, each
 * under a name equal to its class name, and one JSON data asset, which is added by type alone.
 */
#include "framework/services/camera/CameraTypes.h"

#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/camera/CameraTargetsTags.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/camera/UiActionViewCamera.h"

namespace core {

void RegisterCameraSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<CameraMovementController>("CameraMovementController");
  kinds.Add<CameraZoomController>("CameraZoomController");
  kinds.Add<CameraTarget>("CameraTarget");
  kinds.Add<UiActionViewCamera>("UiActionViewCamera");
}

void RegisterCameraAssetTypes(platform::AssetTypes& types) { types.AddJsonDataAsset<CameraTargetsTags>(); }

}  // namespace core
