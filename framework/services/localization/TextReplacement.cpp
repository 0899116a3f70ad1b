/*
 * Replaces text in place with a forward search.
 */
#include "framework/services/localization/TextReplacement.h"

namespace core {

void ReplaceEveryOccurrence(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  // Resuming after the inserted text guarantees an end: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace core
