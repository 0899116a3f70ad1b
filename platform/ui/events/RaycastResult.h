#pragma once

#include <memory>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform {

// One graphic under the pointer; lists of them run front to back.
struct RaycastResult {
  ObjectHandle<SceneObject> object;
  int sortOrder = 0;
  // The position of the graphic in its canvas's drawing order.
  int depth = 0;
  Vector2 screenPosition;
};

}  // namespace platform
