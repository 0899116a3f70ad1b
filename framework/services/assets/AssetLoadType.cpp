/*
 * Converts the load type to and from JSON through one table of names, used by position in both
 * directions.
 */
#include "framework/services/assets/AssetLoadType.h"

#include <array>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace core {

namespace {

// The order must follow the enum's values, since a value is the index of its name: 1 is
// "Resources".
constexpr std::array<std::string_view, 3> Names = {"AssetBundle", "Resources", "Project"};

}  // namespace

void to_json(nlohmann::json& json, const AssetLoadType& type) {
  const auto value = static_cast<std::int32_t>(type);
  if (value >= 0 && value < static_cast<std::int32_t>(Names.size()))
    json = std::string(Names[static_cast<std::size_t>(value)]);
  else
    json = value;
}

void from_json(const nlohmann::json& json, AssetLoadType& type) {
  if (json.is_number_integer()) {
    // No range check: 7 is kept as 7, and to_json writes it back as the number.
    type = static_cast<AssetLoadType>(json.get<std::int32_t>());
    return;
  }
  // Anything but a string, such as 1.5 or null, makes get throw.
  const std::string name = json.get<std::string>();
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) {
      type = static_cast<AssetLoadType>(i);
      return;
    }
  throw platform::FormatException("\"" + name + "\" is no asset load type (AssetBundle, Resources or Project)");
}

}  // namespace core
