/*
 * Decodes a typed name, trims it, checks it and cuts it, working on code points so that the cut
 * cannot split a multi-byte character.
 */
#include "game/life/generation/HeroNameRules.h"

#include <algorithm>
#include <vector>

#include "platform/text/Utf8.h"

namespace project {

namespace {

// Unicode's white space: a name of nothing but these is blank.
bool IsBlank(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void Trim(std::vector<char32_t>& text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  text.erase(text.begin(), first);
}

}  // namespace

std::optional<std::string> HeroNameRules::Accept(std::string_view typed) {
  auto decoded = platform::Utf8::Decode(typed);
  if (!decoded) return std::nullopt;
  std::vector<char32_t> name = std::move(*decoded);
  // Trimming comes before the control check because tabs and line breaks count as both: a tab
  // before "Anna" is dropped, while one inside it refuses the name.
  Trim(name);
  if (name.empty() || std::any_of(name.begin(), name.end(), IsControl)) return std::nullopt;
  if (name.size() > MaxCodePoints) {
    name.resize(MaxCodePoints);
    // The cut can leave a blank at the end: if code point 24 is a space, 23 remain. The first code
    // point is not blank, so the name cannot become empty here.
    Trim(name);
  }
  return platform::Utf8::Encode(name);
}

}  // namespace project
