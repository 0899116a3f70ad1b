/*
 * Builds the opening font tag; a material without a font yields nothing, being only an attribute
 * of that tag.
 */
#include "framework/ui/text/FontInfo.h"

namespace core {

std::string FontInfo::GetOpenTag() const {
  if (font.empty()) return {};
  std::string tag = "<font=\"" + font + "\"";
  if (!material.empty()) tag += " material=\"" + material + "\"";
  return tag + ">";
}

void FontInfo::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("font", font);
  visitor.Field("material", material);
}

}  // namespace core
