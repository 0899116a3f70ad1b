#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A colour with four channels from 0 to 1 (red, green, blue, alpha: 1 opaque), not premultiplied.
// Made white when nothing is given.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Channel by channel, as a tint applies.
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// In field JSON a colour is "#RRGGBB" or "#RRGGBBAA", or an array of three or four numbers from 0 to 1.
void to_json(nlohmann::json& json, const Color& color);
void from_json(const nlohmann::json& json, Color& color);

}  // namespace platform
