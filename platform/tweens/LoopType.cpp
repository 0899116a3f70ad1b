/*
 * Writes a loop type to JSON by name and reads it back from a name or number.
 */
#include "platform/tweens/LoopType.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

void to_json(nlohmann::json& json, const LoopType& type) { json = type == LoopType::Yoyo ? "Yoyo" : "Restart"; }

void from_json(const nlohmann::json& json, LoopType& type) {
  // Names must match exactly; a refused value leaves the type unchanged.
  if (json == "Restart" || json == 0) {
    type = LoopType::Restart;
  } else if (json == "Yoyo" || json == 1) {
    type = LoopType::Yoyo;
  } else {
    throw FormatException("Unknown loop type " + json.dump());
  }
}

}  // namespace platform
