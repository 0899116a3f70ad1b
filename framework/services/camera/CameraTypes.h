#pragma once

#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The world camera's movement and zoom components and the camera targets, as scene components.
void RegisterCameraSceneComponents(platform::SceneComponentKinds& kinds);

}  // namespace core
