#pragma once

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The world camera's movement and zoom components and the camera targets, as scene components.
void RegisterCameraSceneComponents(platform::SceneComponentKinds& kinds);
// The list of camera-target tags, as a data asset.
void RegisterCameraAssetTypes(platform::AssetTypes& types);

}  // namespace core
