#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Steps through UTF-8 by code point, so texts are never cut inside a character.
class Utf8 {
 public:
  // The byte length of the code point at the offset: 1 for a stray or truncated byte, so every walk ends.
  static std::size_t CodePointLength(std::string_view text, std::size_t offset);
  static std::size_t CountCodePoints(std::string_view text);
};

}  // namespace platform
