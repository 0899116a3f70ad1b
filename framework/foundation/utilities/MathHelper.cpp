/*
 * Provides stateless geometry helpers plus random rotations drawn from the engine's shared random
 * source. Range tests compare squared distances, so a square root is taken only where a real
 * length is returned.
 */
#include "framework/foundation/utilities/MathHelper.h"

#include <cmath>

#include "platform/core/EngineRandom.h"

namespace core {

namespace {

constexpr float Pi = 3.1415927f;

}  // namespace

platform::Vector3 MathHelper::RandomizedRotation(platform::Vector3 angles) {
  // The parameter is a copy, so the caller's angles stay as they were.
  angles.y = RandomEulerAngle();
  return angles;
}

float MathHelper::RandomEulerAngle() { return platform::EngineRandom::Range().Range(0.0f, 360.0f); }

platform::Quaternion MathHelper::RandomRotationAroundY() { return platform::Quaternion::Euler(0, RandomEulerAngle(), 0); }

platform::Quaternion MathHelper::RandomRotationAroundYWithoutParentTemplateCorrect() {
  return platform::Quaternion::Euler(-90, RandomEulerAngle(), 0);
}

// An area of 0 gives 0; a negative one gives NaN.
float MathHelper::CircleRadius(float area) { return std::sqrt(area / Pi); }

// Tests circles on the ground plane, ignoring y. Circles that just touch do not count: offsets 3
// and 4 with a reach of 5 compare 25 < 25, false.
bool MathHelper::DistanceLessThanBothRadiuses(platform::Vector3 p1, float r1, platform::Vector3 p2, float r2) {
  const float reach = r1 + r2;
  // Cheap rejections first: most pairs are far apart on one axis.
  const float dx = std::fabs(p1.x - p2.x);
  if (dx > reach) return false;
  const float dz = std::fabs(p1.z - p2.z);
  if (dz > reach) return false;
  return dx * dx + dz * dz < reach * reach;
}

bool MathHelper::DistanceLessThanBothRadiuses(platform::Vector2 p1, float r1, platform::Vector2 p2, float r2) {
  const float reach = r1 + r2;
  return (p1 - p2).SqrMagnitude() < reach * reach;
}

// True when the larger radius alone spans the distance, so one circle holds the other's centre;
// the radii are not added.
bool MathHelper::DistanceLessThanAnyRadius(platform::Vector2 p1, float r1, platform::Vector2 p2, float r2) {
  const float distance = (p1 - p2).SqrMagnitude();
  return distance < r2 * r2 || distance < r1 * r1;
}

float MathHelper::GetDistance2D(platform::Vector3 a, platform::Vector3 b) { return std::sqrt(GetSqrDistance2D(a, b)); }

float MathHelper::GetSqrDistance2D(platform::Vector3 a, platform::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

platform::Vector3 MathHelper::RotatedVectorAroundYAxis(platform::Vector3 vector, float angle) {
  // Multiplying by the quaternion turns the vector about the origin, keeping its y and its length.
  return platform::Quaternion::Euler(0, angle, 0) * vector;
}

}  // namespace core
