#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class StringExtensions {
 public:
  // The text before the first occurrence of the character; the whole source when it does not occur.
  static std::string SubstringBefore(std::string_view source, char character);
  // The text after the last occurrence of the character; the whole source when it does not occur.
  static std::string SubstringAfter(std::string_view source, char character);
  // Non-overlapping occurrences of the word, found from the left (aaaa holds aa twice). An empty word
  // raises ArgumentException.
  static std::int32_t CountWords(std::string_view source, std::string_view word);

  static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
};

}  // namespace core
