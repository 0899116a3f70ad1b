/*
 * Converts scaler types to and from JSON through one name table, so reading and writing agree.
 */
#include "framework/ui/screens/ScalerType.h"

#include <array>

#include "platform/ui/EnumNames.h"

namespace core {

namespace {

// A new enum value needs a row here and a larger array size; UiManager::RootFor gives it the
// expandedSafe root until it has a case there.
constexpr std::array<platform::EnumName<ScalerType>, 3> Names{{{ScalerType::ExpandedSafe, "ExpandedSafe"},
                                                                {ScalerType::ExpandedRaw, "ExpandedRaw"},
                                                                {ScalerType::ScaledByHeight, "ScaledByHeight"}}};

}  // namespace

void to_json(nlohmann::json& json, const ScalerType& type) { platform::WriteEnumName<ScalerType>(json, type, Names); }

void from_json(const nlohmann::json& json, ScalerType& type) {
  platform::ReadEnumName<ScalerType>(json, type, Names, "scaler type");
}

}  // namespace core
