#pragma once

#include <string_view>

namespace core {

// Member names of the JSON that blueprints ("component", "value") and scene objects
// ("engineComponent", "data") are written in.
struct JsonKeys {
  static constexpr std::string_view Id = "id";
  static constexpr std::string_view Data = "data";
  static constexpr std::string_view EngineComponent = "engineComponent";
  static constexpr std::string_view Component = "component";
  static constexpr std::string_view Value = "value";
};

}  // namespace core
