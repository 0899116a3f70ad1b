#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Which way a two-colour gradient runs: top to bottom, or left to right.
enum class GradientDirection : std::uint8_t { Vertical, Horizontal };

void to_json(nlohmann::json& json, const GradientDirection& direction);
void from_json(const nlohmann::json& json, GradientDirection& direction);

}  // namespace platform
