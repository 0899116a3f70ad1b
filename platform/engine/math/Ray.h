#pragma once

#include "platform/engine/math/Vector3.h"

namespace platform {

// A half-line from its origin along its direction (not necessarily of length 1).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
