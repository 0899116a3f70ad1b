#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/ui/Texture.h"

namespace core {

// Textures made in code (the name is the designers' own).
class TextrureCreator {
 public:
  // A side x side texture of one colour, applied; raises ArgumentOutOfRangeException for a side
  // below 1.
  static std::shared_ptr<platform::Texture> SolidColorTexture(platform::Color color, int side);
};

}  // namespace core
