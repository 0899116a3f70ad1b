/*
 * Walks, counts, reads and writes UTF-8 with two degrees of strictness. CodePointLength and
 * CountCodePoints take malformed bytes one at a time and go on, while Decode refuses the whole
 * text at the first bad sequence. The Encode pair goes the other way and leaves out values that
 * UTF-8 cannot hold.
 */
#include "platform/text/Utf8.h"

namespace platform {

// The offset must lie inside the text, since the lead byte is read without a check.
std::size_t Utf8::CodePointLength(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead < 0xF8)
    length = 4;
  else if (lead >= 0xE0)
    length = lead < 0xF0 ? 3 : 1;
  else if (lead >= 0xC0)
    length = 2;
  // Checked before the loop, which would otherwise read past the end of a cut sequence.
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

std::optional<std::vector<char32_t>> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> codePoints;
  codePoints.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size()) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
      value = lead & 0x1F;
      smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      value = lead & 0x0F;
      smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      value = lead & 0x07;
      smallest = 0x10000;
    } else {
      return std::nullopt;
    }
    if (offset + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[offset + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
      value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    codePoints.push_back(value);
    offset += length;
  }
  return codePoints;
}

std::string Utf8::Encode(char32_t codePoint) {
  std::string bytes;
  if (codePoint < 0x80) {
    bytes.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    // The lead takes the high bits and the next byte the low six: 0xE9 becomes C3 A9.
    bytes.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return bytes;
    bytes.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint <= 0x10FFFF) {
    bytes.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
  return bytes;
}

// A value that cannot be encoded adds no bytes, so the result may hold fewer code points than the
// list.
std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
  std::string bytes;
  for (const char32_t codePoint : codePoints) bytes += Encode(codePoint);
  return bytes;
}

}  // namespace platform
