#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace core {

// Geometry helpers. "2D" and "ground plane" mean x and z, with y ignored.
class MathHelper {
 public:
  // The same angles with y replaced by a random angle.
  static platform::Vector3 RandomizedRotation(platform::Vector3 angles);
  // From the engine's real-number range 0 to 360, both included.
  static float RandomEulerAngle();
  static platform::Quaternion RandomRotationAroundY();
  static platform::Quaternion RandomRotationAroundYWithoutParentTemplateCorrect();

  // The radius of a circle of that area.
  static float CircleRadius(float area);

  static bool DistanceLessThanBothRadiuses(platform::Vector3 p1, float r1, platform::Vector3 p2, float r2);
  static bool DistanceLessThanBothRadiuses(platform::Vector2 p1, float r1, platform::Vector2 p2, float r2);
  static bool DistanceLessThanAnyRadius(platform::Vector2 p1, float r1, platform::Vector2 p2, float r2);

  static float GetDistance2D(platform::Vector3 a, platform::Vector3 b);
  static float GetSqrDistance2D(platform::Vector3 a, platform::Vector3 b);

  static platform::Vector3 RotatedVectorAroundYAxis(platform::Vector3 vector, float angle);

  // The element nearest to the agent on the ground plane; the first of equally near ones; nothing for
  // an empty sequence.
  template <class T>
  static std::optional<T> NearestToAgent2D(const std::vector<T>& elements, platform::Vector3 agent,
                                           const std::function<platform::Vector3(const T&)>& position) {
    float best = std::numeric_limits<float>::max();
    std::optional<T> nearest;
    for (const T& element : elements) {
      const float distance = GetSqrDistance2D(position(element), agent);
      if (distance < best) {
        best = distance;
        nearest = element;
      }
    }
    return nearest;
  }
};

}  // namespace core
