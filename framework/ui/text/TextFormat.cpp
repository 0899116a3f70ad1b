/*
 * Appends the tags around the text, each flag governing both its opening and its closing tag: a
 * size of 33 alone gives "<size=33>text</size>", and with both flags off the text is unchanged.
 */
#include "framework/ui/text/TextFormat.h"

namespace core {

std::string TextFormat::Format(std::string_view text) const {
  std::string result;
  if (font) result += fontInfo.GetOpenTag();
  if (customSize) result += "<size=" + std::to_string(size) + ">";
  result += text;
  if (font) result += "</font>";
  if (customSize) result += "</size>";
  return result;
}

void TextFormat::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("font", font);
  visitor.Field("fontInfo", fontInfo);
  visitor.Field("customSize", customSize);
  visitor.Field("size", size);
}

}  // namespace core
