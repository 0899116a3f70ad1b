/*
 * Reads a JSON array of strings, giving back either the complete list or, after logging an error,
 * an empty one.
 */
#include "game/life/LocalizedJsonList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace project {

std::vector<std::string> LocalizedJsonList::ParseStrings(std::string_view text, std::string_view origin) {
  // With exceptions turned off, malformed text yields a discarded value, which is no array and so
  // takes the error path below.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    platform::Log::Error(fmt::format("{} is not a JSON array of strings: {}", origin, text));
    return {};
  }
  std::vector<std::string> strings;
  strings.reserve(parsed.size());
  for (const nlohmann::json& element : parsed) {
    if (!element.is_string()) {
      platform::Log::Error(fmt::format("{} is not a JSON array of strings: {}", origin, text));
      // One wrong element discards the strings already read; a valid empty array also returns an
      // empty list, but logs nothing.
      return {};
    }
    strings.push_back(element.get<std::string>());
  }
  return strings;
}

}  // namespace project
