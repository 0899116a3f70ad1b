#pragma once

#include <string_view>
#include <vector>

#include "platform/richtext/IRichTextMetrics.h"
#include "platform/richtext/RichTextBlock.h"
#include "platform/richtext/RichTextRun.h"

namespace platform {

// Styled runs into lines. A line feed always breaks. With a positive width, lines break at blanks
// (dropped at the break) and at soft hyphens (U+00AD: nothing where the line goes on, a hyphen in
// the soft hyphen's style where it breaks), never inside a word otherwise: not at a non-breaking
// hyphen (U+2011) nor between a sprite and its text. A word wider than a whole line is cut between
// code points. An empty text is one empty line high.
class RichTextLayout {
 public:
  static RichTextBlock Layout(const std::vector<RichTextRun>& runs, float maxWidth, IRichTextMetrics& metrics);
  static RichTextBlock Layout(std::string_view richText, float maxWidth, IRichTextMetrics& metrics);
  // The height the text needs at that width.
  static float PreferredHeight(std::string_view richText, float width, IRichTextMetrics& metrics);
};

}  // namespace platform
