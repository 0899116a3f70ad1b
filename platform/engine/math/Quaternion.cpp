/*
 * Builds, combines and reads back rotations held as quaternions, with x, y, z as the vector part
 * and w as the scalar part. Euler multiplies three AngleAxis turns, and EulerAngles undoes that
 * product by reading entries of the matching rotation matrix. Turning a vector assumes unit
 * length, so a quaternion filled in by hand needs Normalized first.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

// Maps an angle into [0, 360): -90 gives 270. A tiny negative angle can round to exactly 360 after
// the addition, which the last line turns into 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float length = axis.Magnitude();
  if (length == 0) return Identity();
  const float half = degrees * DegreesToRadians * 0.5f;
  // Dividing by the length here lets the axis have any length but zero.
  const float s = std::sin(half) / length;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
         AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 p) const {
  // v' = v + 2w(q x v) + 2 q x (q x v), with q the vector part.
  const Vector3 q(x, y, z);
  const Vector3 t = Vector3::Cross(q, p) * 2.0f;
  return p + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Inverse() const {
  const float norm = x * x + y * y + z * z + w * w;
  if (norm == 0) return Identity();
  return {-x / norm, -y / norm, -z / norm, w / norm};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length == 0) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
  // The rotation matrix of y * x * z, read back: m12 = -sin(x).
  const Quaternion q = Normalized();
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  // Rounding can push the value just past 1, where asin would give NaN.
  const float sinX = std::clamp(-m12, -1.0f, 1.0f);
  const float angleX = std::asin(sinX);
  float angleY = 0;
  float angleZ = 0;
  if (std::fabs(sinX) < 0.9999f) {
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    angleY = std::atan2(m02, m22);
    angleZ = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: only y and z together are known; z is taken as 0.
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // At x = 90 the matrix holds only y - z, so Euler(90, 50, 20) reads back as about (90, 30, 0),
    // the same rotation.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    angleY = std::atan2(-m20, m00);
  }
  return {WrapDegrees(angleX * RadiansToDegrees), WrapDegrees(angleY * RadiansToDegrees),
          WrapDegrees(angleZ * RadiansToDegrees)};
}

}  // namespace platform
