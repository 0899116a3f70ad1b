#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/richtext/RichTextRun.h"
#include "platform/text/FontStyle.h"

namespace platform {

// One thing to draw of a laid-out rich text, in pixels (origin at the top left, y downwards): a text
// piece in a face, a sprite cell of the glyph sheet, or a line (strike-through).
struct RichTextDrawItem {
  enum class Kind { Text, Sprite, Line };

  Kind kind = Kind::Text;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  Color color;

  std::string text;
  std::string family;
  FontStyle fontStyle = FontStyle::Regular;
  int pixelSize = 0;

  int sprite = RichTextRun::NoSprite;
};

}  // namespace platform
