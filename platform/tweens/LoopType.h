#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// How a looping tween begins its next round: from the start again, or back the way it came.
enum class LoopType {
  Restart,
  Yoyo,
};

// Designer data names the loop type ("Restart", "Yoyo").
void to_json(nlohmann::json& json, const LoopType& type);
void from_json(const nlohmann::json& json, LoopType& type);

}  // namespace platform
