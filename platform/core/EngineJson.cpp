/*
 * Converts between JSON text and objects that read and write their own fields, starting each write
 * from an empty object so that an object without fields gives "{}".
 */
#include "platform/core/EngineJson.h"

namespace platform {

std::string EngineJson::ToJson(const IEngineJsonFields& object) {
  nlohmann::json fields = nlohmann::json::object();
  object.WriteJsonFields(fields);
  return fields.dump();
}

std::string EngineJson::ToPrettyJson(const IEngineJsonFields& object) {
  nlohmann::json fields = nlohmann::json::object();
  object.WriteJsonFields(fields);
  return fields.dump(4);
}

void EngineJson::FromJsonOverwrite(std::string_view text, IEngineJsonFields& object) {
  // Parsing and the kind check come first, so malformed or non-object text leaves the target
  // untouched.
  const nlohmann::json fields = nlohmann::json::parse(text);
  if (!fields.is_object()) throw nlohmann::json::type_error::create(302, "engine JSON must be an object", &fields);
  object.ReadJsonFields(fields);
}

}  // namespace platform
