#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// An object whose saved fields the engine's field JSON reads and writes, one member per field by name.
class IEngineJsonFields {
 public:
  virtual ~IEngineJsonFields() = default;
  virtual void WriteJsonFields(nlohmann::json& fields) const = 0;
  // Sets the fields the object names and leaves the others as they are.
  virtual void ReadJsonFields(const nlohmann::json& fields) = 0;
};

// The engine's object-to-JSON utility.
class EngineJson {
 public:
  static std::string ToJson(const IEngineJsonFields& object);
  // The same text laid out for reading, four spaces per level.
  static std::string ToPrettyJson(const IEngineJsonFields& object);
  // Applies the text over an existing object; raises nlohmann::json::exception on text that does not apply.
  static void FromJsonOverwrite(std::string_view text, IEngineJsonFields& object);
};

}  // namespace platform
