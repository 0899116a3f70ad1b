#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Color.h"

namespace platform {

// How a run of rich text looks. What no tag set is left to the text's own settings: no colour means
// the text's colour, no font its font, a size of 0 its size. A relative size tag scales whichever size
// holds by its percentage.
struct RichTextStyle {
  std::optional<Color> color;
  // Multiplies the alpha of the colour: set by <alpha=#XX>, which stays until the next alpha tag.
  float alpha = 1;
  bool strike = false;
  // <b>: the bold face of whichever family holds.
  bool bold = false;
  std::string font;
  std::string material;
  int size = 0;
  int sizePercent = 100;

  bool operator==(const RichTextStyle&) const = default;
};

}  // namespace platform
