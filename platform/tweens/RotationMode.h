#pragma once

namespace platform {

// How a rotation tween turns: along the Euler angles, so that turns of 360 degrees and more are made
// in full; or the shortest way to the end orientation.
enum class RotationMode {
  BeyondFullTurn,
  ShortestPath,
};

}  // namespace platform
