#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/TextBlock.h"
#include "platform/text/TextLine.h"

namespace platform {

// Plain text into lines: a line feed always breaks; with a positive width, lines also break at blanks
// so that none is wider, and a word wider than a whole line is cut between code points (at least one
// per line). Blanks at a break are dropped; other blanks are kept.
class TextWrapper {
 public:
  using Measure = std::function<float(std::string_view)>;

  static std::vector<TextLine> Wrap(std::string_view text, float maxWidth, const Measure& measure);
  static std::vector<TextLine> Wrap(std::string_view text, float maxWidth, const Font& font);
  // The lines with their size in the font; an empty text is one empty line high.
  static TextBlock Layout(std::string_view text, float maxWidth, const Font& font);
};

}  // namespace platform
