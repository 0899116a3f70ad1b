/*
 * Converts a text alignment to and from its JSON form through one table of names, shared by both
 * directions so that a name written can be read back.
 */
#include "platform/ui/TextAlignment.h"

#include <array>

#include "platform/ui/EnumNames.h"

namespace platform {

namespace {

// A new enumerator needs a row here and a larger count. Its place in the enum matters too, because
// Text::Draw splits the value into column and row: MiddleRight is 5, so column 5 % 3 = 2 and row 5
// / 3 = 1.
constexpr std::array<EnumName<TextAlignment>, 9> AlignmentNames{{{TextAlignment::UpperLeft, "UpperLeft"},
                                                                  {TextAlignment::UpperCenter, "UpperCenter"},
                                                                  {TextAlignment::UpperRight, "UpperRight"},
                                                                  {TextAlignment::MiddleLeft, "MiddleLeft"},
                                                                  {TextAlignment::MiddleCenter, "MiddleCenter"},
                                                                  {TextAlignment::MiddleRight, "MiddleRight"},
                                                                  {TextAlignment::LowerLeft, "LowerLeft"},
                                                                  {TextAlignment::LowerCenter, "LowerCenter"},
                                                                  {TextAlignment::LowerRight, "LowerRight"}}};

}  // namespace

void to_json(nlohmann::json& json, const TextAlignment& alignment) {
  WriteEnumName<TextAlignment>(json, alignment, AlignmentNames);
}
void from_json(const nlohmann::json& json, TextAlignment& alignment) {
  ReadEnumName<TextAlignment>(json, alignment, AlignmentNames, "text alignment");
}

}  // namespace platform
