/*
 * Writes a rotation mode to JSON by name and reads it back from a name or number.
 */
#include "platform/tweens/RotationMode.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

void to_json(nlohmann::json& json, const RotationMode& mode) {
  json = mode == RotationMode::ShortestPath ? "ShortestPath" : "BeyondFullTurn";
}

void from_json(const nlohmann::json& json, RotationMode& mode) {
  // Names must match exactly; a refused value leaves the mode unchanged and raises
  // FormatException.
  if (json == "BeyondFullTurn" || json == 0) {
    mode = RotationMode::BeyondFullTurn;
  } else if (json == "ShortestPath" || json == 1) {
    mode = RotationMode::ShortestPath;
  } else {
    throw FormatException("Unknown rotation mode " + json.dump());
  }
}

}  // namespace platform
