#pragma once

#include <optional>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// The points p with Dot(normal, p) + distance == 0; normal of length 1.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  // The ground: height 0, facing up.
  static constexpr Plane Ground() { return {Vector3::Up(), 0}; }

  // How far along the ray it meets the plane; nothing when it runs parallel or meets it behind its origin.
  std::optional<float> Raycast(const Ray& ray) const {
    const float along = Vector3::Dot(normal, ray.direction);
    if (along == 0) return std::nullopt;
    const float enter = -(Vector3::Dot(normal, ray.origin) + distance) / along;
    if (enter < 0) return std::nullopt;
    return enter;
  }
};

}  // namespace platform
