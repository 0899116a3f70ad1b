#pragma once

#include <string_view>

#include "platform/richtext/RichTextStyle.h"

namespace platform {

// What laying out rich text needs to know of the faces a style names.
class IRichTextMetrics {
 public:
  virtual ~IRichTextMetrics() = default;
  // The advance of the text on one line, in pixels.
  virtual float Width(const RichTextStyle& style, std::string_view text) = 0;
  virtual float LineHeight(const RichTextStyle& style) = 0;
  // From a line's top to its baseline.
  virtual float Ascent(const RichTextStyle& style) = 0;
  // The side of an inline sprite's square in that style.
  virtual float SpriteSize(const RichTextStyle& style) { return Ascent(style); }
};

}  // namespace platform
