#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/richtext/RichTextBlock.h"
#include "platform/richtext/RichTextDrawItem.h"
#include "platform/richtext/RichTextFonts.h"

namespace platform {

// Where each piece of a laid-out text is drawn in a box (layout units; items come out in pixels).
// The alignments are shares of the free room: 0 left or top, 0.5 centred, 1 right or bottom. Pieces
// without a colour tag take the text's colour; every alpha multiplies the text's; fully transparent
// pieces (the hidden hyphens) give no item.
class RichTextDrawList {
 public:
  struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
  };

  static std::vector<RichTextDrawItem> Build(const RichTextBlock& block, Box box, float alignX, float alignY,
                                             Color textColor, RichTextFonts& fonts);
};

}  // namespace platform
