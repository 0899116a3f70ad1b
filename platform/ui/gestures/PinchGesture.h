#pragma once

#include "platform/engine/math/Vector2.h"

namespace platform {

// A two-finger pinch (or the mouse wheel): how many pixels the fingers' distance changed in this step
// (never negative: pinch in and pinch out say the direction), around the centre.
struct PinchGesture {
  float deltaPixels = 0;
  Vector2 center;
  bool overUi = false;
};

}  // namespace platform
