#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace platform {

// The faces a family offers; the data names fonts by family and style.
enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1 };

// In field JSON by name, "Regular" or "Bold"; numbers are read too.
void to_json(nlohmann::json& json, const FontStyle& style);
void from_json(const nlohmann::json& json, FontStyle& style);

}  // namespace platform
