#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// Vectors in field JSON are arrays of numbers: [x, y] and [x, y, z].
void to_json(nlohmann::json& json, const Vector2& vector);
void from_json(const nlohmann::json& json, Vector2& vector);
void to_json(nlohmann::json& json, const Vector3& vector);
void from_json(const nlohmann::json& json, Vector3& vector);

}  // namespace platform
