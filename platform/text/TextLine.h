#pragma once

#include <string>

namespace platform {

// One laid-out line: its text without the blanks it was broken at, and its width.
struct TextLine {
  std::string text;
  float width = 0;

  bool operator==(const TextLine&) const = default;
};

}  // namespace platform
