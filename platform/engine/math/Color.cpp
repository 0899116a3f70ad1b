#include "platform/engine/math/Color.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

void to_json(nlohmann::json& json, const Color& color) { json = nlohmann::json::array({color.r, color.g, color.b, color.a}); }

void from_json(const nlohmann::json& json, Color& color) {
  if (!json.is_array() || json.size() < 3 || json.size() > 4)
    throw FormatException("A colour is an array of three or four numbers, not " + json.dump());
  color = Color(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                json.size() == 4 ? json[3].get<float>() : 1.0f);
}

}  // namespace platform
