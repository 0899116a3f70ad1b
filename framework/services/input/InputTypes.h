#pragma once

#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The input controller and the restricted input module, as scene components.
void RegisterInputSceneComponents(platform::SceneComponentKinds& kinds);

}  // namespace core
