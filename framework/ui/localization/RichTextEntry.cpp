/*
 * Turns an entry's settings and its localized text into one formatted string.
 */
#include "framework/ui/localization/RichTextEntry.h"

#include "framework/ui/text/TextFormat.h"

namespace core {

std::string RichTextEntry::BuildString(const std::string& localizableTextContent) const {
  TextFormat format;
  format.font = font;
  format.fontInfo = fontInfo;
  format.customSize = customSize;
  format.size = size;
  // Prefix and suffix are joined first, so they share the content's font and size.
  return format.Format(prefix + localizableTextContent + suffix);
}

}  // namespace core
