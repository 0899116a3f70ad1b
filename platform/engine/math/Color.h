#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A colour of four channels from 0 to 1: red, green, blue and alpha (1 opaque).
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

// Designer data writes a colour as [r, g, b] or [r, g, b, a].
void to_json(nlohmann::json& json, const Color& color);
void from_json(const nlohmann::json& json, Color& color);

}  // namespace platform
