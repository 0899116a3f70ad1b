#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// How an image effect changes the colours of its graphic.
enum class EffectMode : std::uint8_t { None = 0, Grayscale = 1, Sepia = 2, Nega = 3 };

void to_json(nlohmann::json& json, const EffectMode& mode);
void from_json(const nlohmann::json& json, EffectMode& mode);

}  // namespace platform
