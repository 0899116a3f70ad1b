#pragma once

#include "platform/engine/math/Vector3.h"

namespace platform {

// A rotation. Angles are in degrees; a positive turn about an axis follows the right-hand rule in
// these axes, so a quarter turn about y takes forward (z) to the right (x).
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Turns about z, then about x, then about y (each about the fixed axes).
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // This rotation after the other one.
  Quaternion operator*(const Quaternion& other) const;
  Vector3 operator*(Vector3 point) const;
  constexpr bool operator==(const Quaternion&) const = default;

  Quaternion Inverse() const;
  Quaternion Normalized() const;
  // The angles that Euler turns back into this rotation, each in [0, 360).
  Vector3 EulerAngles() const;
};

}  // namespace platform
