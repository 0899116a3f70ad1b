#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace core {

// The JSON of a flag set: written as the name of a member when it is one, else as a number; read from
// a name, a list of names (joined) or a number.
class FlagNames {
 public:
  struct Entry {
    std::int32_t value;
    std::string_view name;
  };

  static void Write(nlohmann::json& json, std::int32_t value, std::span<const Entry> names);
  static std::int32_t Read(const nlohmann::json& json, std::span<const Entry> names, std::string_view typeName);
};

}  // namespace core
