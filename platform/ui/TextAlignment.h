#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace platform {

// Where the lines sit in a text's rectangle: vertically upper, middle or lower, horizontally left,
// center or right.
enum class TextAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// In field JSON by name ("MiddleCenter"); numbers are read too.
void to_json(nlohmann::json& json, const TextAlignment& alignment);
void from_json(const nlohmann::json& json, TextAlignment& alignment);

}  // namespace platform
