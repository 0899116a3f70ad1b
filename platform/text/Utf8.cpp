#include "platform/text/Utf8.h"

namespace platform {

std::size_t Utf8::CodePointLength(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead < 0xF8)
    length = 4;
  else if (lead >= 0xE0)
    length = lead < 0xF0 ? 3 : 1;
  else if (lead >= 0xC0)
    length = 2;
  if (offset + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return 1;
  return length;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset += CodePointLength(text, offset)) ++count;
  return count;
}

}  // namespace platform
