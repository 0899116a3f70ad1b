/*
 * Supplies three-component float vectors with named axis directions, arithmetic, products and
 * lengths. Operations return new values, and Magnitude, Normalized and Distance all rest on
 * SqrMagnitude.
 */
#pragma once

#include <cmath>

namespace platform {

// x to the right, y up, z forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  // Compares exactly, without a tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vector3&) const = default;

  // Component by component.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: swapping the arguments flips the sign. Cross(Up, Forward) is (1*1 - 0*0, 0*0 -
  // 0*1, 0*0 - 1*0), which is Right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The same direction at length 1; the zero vector stays zero.
  Vector3 Normalized() const {
    const float length = Magnitude();
    // The check avoids 0 / 0, which would fill the result with NaN.
    return length == 0 ? Zero() : Vector3{x / length, y / length, z / length};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

}  // namespace platform
