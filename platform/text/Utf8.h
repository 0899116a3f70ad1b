#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Steps through UTF-8 by code point, so texts are never cut inside a character.
class Utf8 {
 public:
  // The byte length of the code point at the offset: 1 for a stray or truncated byte, so every walk ends.
  static std::size_t CodePointLength(std::string_view text, std::size_t offset);
  static std::size_t CountCodePoints(std::string_view text);
  // The code points of well-formed UTF-8 only: nothing for a stray, truncated or overlong sequence, a
  // surrogate or a value above U+10FFFF (text from outside comes through here before it is kept).
  static std::optional<std::vector<char32_t>> Decode(std::string_view text);
  // A scalar value as UTF-8; nothing is written for a surrogate or a value above U+10FFFF.
  static std::string Encode(char32_t codePoint);
  static std::string Encode(const std::vector<char32_t>& codePoints);
};

}  // namespace platform
