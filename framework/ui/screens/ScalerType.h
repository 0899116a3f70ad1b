#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace core {

// Which canvas root of the screen manager a registered screen is made under. Any other value counts
// as ExpandedSafe.
enum class ScalerType : std::int32_t {
  ExpandedSafe = 0,
  ExpandedRaw = 20,
  ScaledByHeight = 100,
};

// Written by name; numbers are read too.
void to_json(nlohmann::json& json, const ScalerType& type);
void from_json(const nlohmann::json& json, ScalerType& type);

}  // namespace core
