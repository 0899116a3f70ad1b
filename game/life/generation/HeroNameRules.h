#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace project {

// The name a player gives the hero: the blanks around it are trimmed, it must be well-formed UTF-8
// with no control characters and not blank, and it is cut to MaxCodePoints. It goes into texts only
// escaped, so a "<" in it is shown, never read as markup.
class HeroNameRules {
 public:
  static constexpr std::size_t MaxCodePoints = 24;

  // The name to keep, or nothing when the text cannot be a name.
  static std::optional<std::string> Accept(std::string_view typed);
};

}  // namespace project
