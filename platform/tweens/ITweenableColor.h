#pragma once

#include "platform/engine/math/Color.h"

namespace platform {

// A component whose colour authored tween animations may fade or tint (a picture, a text).
class ITweenableColor {
 public:
  virtual ~ITweenableColor() = default;
  virtual Color TweenColor() const = 0;
  virtual void SetTweenColor(const Color& color) = 0;
};

}  // namespace platform
