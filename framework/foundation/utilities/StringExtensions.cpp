/*
 * Cuts strings at a character and counts words, returning new strings that do not refer to the
 * source.
 */
#include "framework/foundation/utilities/StringExtensions.h"

#include "platform/core/Exceptions.h"

namespace core {

std::string StringExtensions::SubstringBefore(std::string_view source, char character) {
  const auto at = source.find(character);
  return std::string(at == std::string_view::npos ? source : source.substr(0, at));
}

std::string StringExtensions::SubstringAfter(std::string_view source, char character) {
  // Searches from the right, unlike SubstringBefore: a.b.c gives c here and a there.
  const auto at = source.rfind(character);
  return std::string(at == std::string_view::npos ? source : source.substr(at + 1));
}

std::int32_t StringExtensions::CountWords(std::string_view source, std::string_view word) {
  // An empty word is found at every position and would advance the search by 0, so the loop would
  // never end.
  if (word.empty()) throw platform::ArgumentException("The word to count must not be empty");
  std::int32_t count = 0;
  for (auto at = source.find(word); at != std::string_view::npos; at = source.find(word, at + word.size())) ++count;
  return count;
}

}  // namespace core
