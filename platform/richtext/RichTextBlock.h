#pragma once

#include <string>
#include <vector>

#include "platform/richtext/RichTextRun.h"
#include "platform/richtext/RichTextStyle.h"

namespace platform {

// One placed piece of a line: text in one style, or a sprite. x counts from the line's start.
struct RichTextPiece {
  std::string text;
  RichTextStyle style;
  int sprite = RichTextRun::NoSprite;
  float x = 0;
  float width = 0;

  bool IsSprite() const { return sprite != RichTextRun::NoSprite; }
};

struct RichTextLine {
  std::vector<RichTextPiece> pieces;
  float width = 0;
  float top = 0;
  float height = 0;
  // From the line's top to its baseline.
  float ascent = 0;
};

// Rich text laid out in lines: the widest line's width and the lines' height together.
struct RichTextBlock {
  std::vector<RichTextLine> lines;
  float width = 0;
  float height = 0;
};

}  // namespace platform
