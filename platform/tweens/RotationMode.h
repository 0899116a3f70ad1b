#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// How a rotation tween turns: along the Euler angles, so that turns of 360 degrees and more are made
// in full; or the shortest way to the end orientation.
enum class RotationMode {
  BeyondFullTurn,
  ShortestPath,
};

// Designer data names the mode ("BeyondFullTurn", "ShortestPath").
void to_json(nlohmann::json& json, const RotationMode& mode);
void from_json(const nlohmann::json& json, RotationMode& mode);

}  // namespace platform
