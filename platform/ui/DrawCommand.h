#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/text/FontStyle.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/EffectMode.h"
#include "platform/ui/GradientDirection.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Rect.h"

namespace platform {

class Picture;
class Texture;

enum class DrawKind : std::uint8_t { SolidRect, Picture, Texture, Text, Gradient };

// One thing to draw, in screen pixels (origin at the top left, y downwards), the colour's alpha already
// multiplied by the canvas groups above. A clip, when set, is the pixel rectangle outside which nothing
// of it may show.
struct DrawCommand {
  DrawKind kind = DrawKind::SolidRect;
  Rect rect;
  Color color;
  std::optional<Rect> clip;

  // Picture and Texture.
  std::shared_ptr<const Picture> picture;
  std::shared_ptr<const Texture> texture;
  // The texture's version when drawn, so a changed texture makes a changed frame.
  std::uint64_t textureVersion = 0;
  ImageFill fill;
  bool preserveAspect = false;
  // Picture: the part of it to show, in its pixels from the top left (a sprite of a sheet); all of it
  // when unset.
  std::optional<Rect> pictureCell;
  // Picture: the image effect its pixels go through (color has been through it already).
  EffectMode effectMode = EffectMode::None;
  float effectFactor = 0;

  // Text: one run on one line; rect is the line's box, its top the line's top.
  std::string text;
  std::string fontFamily;
  FontStyle fontStyle = FontStyle::Regular;
  int fontPixelSize = 0;

  // Gradient: color is the first end's, secondColor the other's.
  Color secondColor;
  GradientDirection gradientDirection = GradientDirection::Vertical;

  // The object that made it, for tests and messages.
  std::string source;

  bool operator==(const DrawCommand&) const = default;
};

}  // namespace platform
