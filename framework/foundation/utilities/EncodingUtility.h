#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Conversions between texts and bytes. Texts are UTF-8 strings; a text that is not valid UTF-8 is read
// with each maximal invalid sequence as one U+FFFD (or one "?" where the target is ASCII).
class EncodingUtility {
 public:
  // UTF-8, no byte-order mark.
  static std::vector<std::uint8_t> ToBytesArrayUTF8(std::string_view text);
  static std::string ToStringUTF8(std::span<const std::uint8_t> bytes);
  // One byte per character; a character above U+007F becomes "?".
  static std::vector<std::uint8_t> ToBytesArrayASCII(std::string_view text);
  // One character per byte; a byte above 127 becomes "?".
  static std::string ToStringASCII(std::span<const std::uint8_t> bytes);
  // UTF-16 little-endian, no byte-order mark.
  static std::vector<std::uint8_t> ToBytesArrayUnicode(std::string_view text);
  // An unpaired surrogate or a last odd byte becomes U+FFFD.
  static std::string ToStringUnicode(std::span<const std::uint8_t> bytes);
  // Standard Base64: A-Z, a-z, 0-9, "+", "/", padded with "=", no line breaks.
  static std::string ToStringBase64(std::span<const std::uint8_t> bytes);
  // Blanks (space, tab, line breaks) are ignored; anything else that is not Base64 raises FormatException.
  static std::vector<std::uint8_t> ToBytesArrayFromStringBase64(std::string_view text);
};

}  // namespace core
