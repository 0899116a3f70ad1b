#pragma once

#include "platform/engine/math/Vector2.h"

namespace platform {

// A one-finger swipe: where it started and where the finger is now (screen pixels, origin bottom left),
// with how many touches are down.
struct SwipeGesture {
  Vector2 startPosition;
  Vector2 position;
  int touchCount = 1;
};

}  // namespace platform
