/*
 * Converts between an integer flag set and JSON, using a table of named values that the caller
 * supplies.
 */
#include "framework/ui/elements/FlagNames.h"

namespace core {

void FlagNames::Write(nlohmann::json& json, std::int32_t value, std::span<const Entry> names) {
  // Only an exact match gets a name, and the first entry wins when two share a value.
  for (const auto& entry : names)
    if (entry.value == value) {
      json = std::string(entry.name);
      return;
    }
  json = value;
}

std::int32_t FlagNames::Read(const nlohmann::json& json, std::span<const Entry> names, std::string_view typeName) {
  if (json.is_number_integer()) return json.get<std::int32_t>();
  if (json.is_array()) {
    std::int32_t joined = 0;
    // Each element may itself be a name, number or list; an empty list gives 0.
    for (const auto& element : json) joined |= Read(element, names, typeName);
    return joined;
  }
  const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
  std::string known;
  for (const auto& entry : names) {
    if (text == entry.name) return entry.value;
    known += (known.empty() ? "" : ", ") + std::string(entry.name);
  }
  throw platform::FormatException("'" + text + "' is no " + std::string(typeName) + " (one of " + known + ")");
}

}  // namespace core
