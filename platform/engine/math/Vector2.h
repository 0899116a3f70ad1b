/*
 * Adds, subtracts, scales and measures two-component float vectors, each operation returning a new
 * value and leaving its operands unchanged.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vector2&) const = default;

  // Skips the square root, which is enough for comparing lengths when both sides are squared.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

}  // namespace platform
