#pragma once

#include "platform/engine/math/Vector3.h"

namespace core {

// What a progress effect is played with: the world point it fills over, and for how long.
struct ProgressContext {
  platform::Vector3 point;
  float duration = 0;
};

}  // namespace core
