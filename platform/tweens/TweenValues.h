#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// The value between two others at a share of the way (beyond both ends for shares outside 0..1),
// for each kind of value a tween can change.
class TweenValues {
 public:
  static float Lerp(float from, float to, float share) { return from + (to - from) * share; }
  static Vector2 Lerp(Vector2 from, Vector2 to, float share) { return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share)}; }
  static Vector3 Lerp(Vector3 from, Vector3 to, float share) {
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share), Lerp(from.z, to.z, share)};
  }
  static Color Lerp(Color from, Color to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
  }
};

}  // namespace platform
