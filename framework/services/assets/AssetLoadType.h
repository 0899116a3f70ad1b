#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace core {

// Where an asset is read from.
enum class AssetLoadType : std::int32_t {
  AssetBundle = 0,  // a bundle file in the bundles folder, named by the row's location
  Resources = 1,    // a file in the resources folder, at the row's location
  Project = 2,      // the asset written into its database row
};

// In designer data a load type is its name ("Resources") or its number; a number outside the three is
// kept (it loads nothing). Written as the name when it has one.
void to_json(nlohmann::json& json, const AssetLoadType& type);
void from_json(const nlohmann::json& json, AssetLoadType& type);

}  // namespace core
