/*
 * Runs HeroNameRules::Accept over a table of typed names, each paired with the name it keeps or
 * with nullopt when it is refused. Blanks at the ends are trimmed, control characters and
 * malformed UTF-8 are refused, and the rest is cut to 24 code points and trimmed again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/life/generation/HeroNameRules.h"

namespace project {
namespace {

TEST(HeroNameRulesTest, TrimsRefusesWhatCannotBeANameAndCutsAtTwentyFourCodePoints) {
  struct Case {
    const char* why;
    std::string typed;
    std::optional<std::string> kept;
  };
  // Each letter takes two bytes, so the text is 48 bytes but 24 code points; a limit counted in
  // bytes would cut it in half.
  const std::string twentyFourCyrillic = [] {
    std::string text;
    for (int i = 0; i < 24; ++i) text += "\xD0\x96";
    return text;
  }();
  // Trimming comes before the control character check: a line end after the name goes, one inside
  // it refuses the name. In the last case the 24th code point is the blank after 23 letters, so 23
  // remain.
  const std::vector<Case> cases = {
      {"a plain name", "Ann", "Ann"},
      {"blanks around it go, a pasted line end too", "  Ann Lee \t\n", "Ann Lee"},
      {"wide blanks go too", "\xE3\x80\x80Mei\xC2\xA0", "Mei"},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"wide blanks only", "\xE3\x80\x80\xE2\x80\x83", std::nullopt},
      {"a control character inside", "An\x07n", std::nullopt},
      {"a line break inside", "Ann\nLee", std::nullopt},
      {"a C1 control character", "Ann\xC2\x80", std::nullopt},
      {"malformed UTF-8", "Ann\xC3", std::nullopt},
      {"an overlong sequence", "\xC0\xAF", std::nullopt},
      {"markup is a name like any other", "<color=#FF0000>Red", "<color=#FF0000>Red"},
      {"letters of any script", "Zo\xC3\xAB \xE6\x97\xA5", "Zo\xC3\xAB \xE6\x97\xA5"},
      {"24 code points of two bytes stay whole", twentyFourCyrillic, twentyFourCyrillic},
      {"longer ones are cut at 24 code points", twentyFourCyrillic + "\xD0\x96", twentyFourCyrillic},
      {"a cut that ends in a blank is trimmed again", "abcdefghijklmnopqrstuvw xyz", "abcdefghijklmnopqrstuvw"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeroNameRules::Accept(c.typed), c.kept) << c.why;
}

}  // namespace
}  // namespace project
