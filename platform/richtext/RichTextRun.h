#pragma once

#include <string>

#include "platform/richtext/RichTextStyle.h"

namespace platform {

// A stretch of text in one style, or one inline sprite of the glyph sheet (sprite 0 or more, no text).
struct RichTextRun {
  static constexpr int NoSprite = -1;

  std::string text;
  RichTextStyle style;
  int sprite = NoSprite;

  bool IsSprite() const { return sprite != NoSprite; }
  bool operator==(const RichTextRun&) const = default;
};

}  // namespace platform
