/*
 * Reads and writes screen flags as JSON by handing FlagNames a table built from
 * UiElementTypeNames.
 */
#include "framework/ui/elements/UiElementType.h"

#include <vector>

#include "framework/ui/elements/FlagNames.h"

namespace core {

namespace {

const std::vector<FlagNames::Entry>& Names() {
  static const std::vector<FlagNames::Entry> names = [] {
    // UiElementTypeNames leaves None out, so it is added here. GeneralGameScreens and
    // SoloOpenScreens are both 176320, which is written as GeneralGameScreens, the earlier entry.
    std::vector<FlagNames::Entry> entries{{0, "None"}};
    for (const auto& member : UiElementTypeNames) entries.push_back({static_cast<std::int32_t>(member.value), member.name});
    return entries;
  }();
  return names;
}

}  // namespace

void to_json(nlohmann::json& json, const UiElementType& type) {
  FlagNames::Write(json, static_cast<std::int32_t>(type), Names());
}

void from_json(const nlohmann::json& json, UiElementType& type) {
  type = static_cast<UiElementType>(FlagNames::Read(json, Names(), "screen type"));
}

}  // namespace core
