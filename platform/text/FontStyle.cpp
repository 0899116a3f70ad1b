/*
 * Writes a font style to JSON as its name, and reads it from a name or from the integers 0 and 1.
 */
#include "platform/text/FontStyle.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

void to_json(nlohmann::json& json, const FontStyle& style) { json = style == FontStyle::Bold ? "Bold" : "Regular"; }

void from_json(const nlohmann::json& json, FontStyle& style) {
  // Checked before the cast, so a 2 ends in the exception instead of an enum value without a name.
  if (json.is_number_integer() && (json.get<int>() == 0 || json.get<int>() == 1)) {
    style = static_cast<FontStyle>(json.get<int>());
  } else if (json == "Regular") {
    style = FontStyle::Regular;
  } else if (json == "Bold") {
    style = FontStyle::Bold;
  } else {
    throw FormatException("'" + json.dump() + "' is no font style (Regular or Bold)");
  }
}

}  // namespace platform
