#pragma once

#include <vector>

#include "platform/text/TextLine.h"

namespace platform {

// A text laid out in lines: the widest line's width and the lines' height together.
struct TextBlock {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  float lineHeight = 0;
};

}  // namespace platform
