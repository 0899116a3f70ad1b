/*
 * Converts vectors to and from JSON arrays through the to_json and from_json hooks that
 * nlohmann::json finds by argument type. Both readers validate the whole array first, so a bad one
 * throws and leaves the target vector unchanged.
 */
#include "platform/engine/math/VectorJson.h"

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

void RequireNumbers(const nlohmann::json& json, std::size_t count) {
  bool valid = json.is_array() && json.size() == count;
  // Testing valid first keeps json[i] from being reached on a non-array or an array of the wrong
  // length.
  for (std::size_t i = 0; valid && i < count; ++i) valid = json[i].is_number();
  if (!valid) throw FormatException("A vector must be an array of " + std::to_string(count) + " numbers, not " + json.dump());
}

}  // namespace

void to_json(nlohmann::json& json, const Vector2& vector) { json = nlohmann::json::array({vector.x, vector.y}); }

void from_json(const nlohmann::json& json, Vector2& vector) {
  RequireNumbers(json, 2);
  vector = {json[0].get<float>(), json[1].get<float>()};
}

void to_json(nlohmann::json& json, const Vector3& vector) { json = nlohmann::json::array({vector.x, vector.y, vector.z}); }

void from_json(const nlohmann::json& json, Vector3& vector) {
  RequireNumbers(json, 3);
  vector = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

}  // namespace platform
