/*
 * Turns a laid-out block into a flat list of draw items, line by line and piece by piece.
 * Positions are worked out in layout units and multiplied by the fonts' scale at the end, while
 * the face's own metrics are used as they are, already in output pixels. A struck piece yields its
 * text and then its line.
 */
#include "platform/richtext/RichTextDrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Sprites stand on the baseline and dip below it a little, like letters with descenders.
constexpr float SpriteDip = 0.15f;
// The strike-through sits at about the middle of the lower-case letters.
constexpr float StrikeHeight = 0.3f;

}  // namespace

std::vector<RichTextDrawItem> RichTextDrawList::Build(const RichTextBlock& block, Box box, float alignX, float alignY,
                                                      Color textColor, RichTextFonts& fonts) {
  std::vector<RichTextDrawItem> items;
  const float scale = fonts.Scale();
  // Alignment 0 keeps to the start and 1 to the end: a block 40 high in a box of 100 at 0.5 starts
  // 30 down.
  const float top = box.y + (box.height - block.height) * alignY;
  for (const auto& line : block.lines) {
    const float left = box.x + (box.width - line.width) * alignX;
    const float baseline = top + line.top + line.ascent;
    for (const auto& piece : line.pieces) {
      Color color = piece.style.color ? *piece.style.color : textColor;
      // The caller's alpha fades styled colours too; an unstyled piece already has it from
      // textColor.
      if (piece.style.color) color.a *= textColor.a;
      color.a *= piece.style.alpha;
      if (color.a <= 0) continue;
      const float x = left + piece.x;
      if (piece.IsSprite()) {
        const float side = fonts.SpriteSize(piece.style);
        RichTextDrawItem sprite;
        sprite.kind = RichTextDrawItem::Kind::Sprite;
        sprite.x = x * scale;
        // With a side of 20 the top lies 17 above the baseline and the bottom 3 below it.
        sprite.y = (baseline - side * (1 - SpriteDip)) * scale;
        sprite.width = sprite.height = side * scale;
        sprite.color = Color::White().WithAlpha(textColor.a * piece.style.alpha);
        sprite.sprite = piece.sprite;
        items.push_back(std::move(sprite));
        continue;
      }
      const auto face = fonts.Face(piece.style);
      RichTextDrawItem text;
      text.kind = RichTextDrawItem::Kind::Text;
      text.x = x * scale;
      text.y = baseline * scale - face->Ascent();
      text.width = piece.width * scale;
      text.height = face->LineHeight();
      text.color = color;
      text.text = piece.text;
      text.family = face->Family();
      text.fontStyle = face->Style();
      text.pixelSize = face->PixelSize();
      items.push_back(text);
      if (!piece.style.strike) continue;
      RichTextDrawItem strike;
      strike.kind = RichTextDrawItem::Kind::Line;
      // At least one pixel thick: size 10 gives 1, 21 gives 2 and 28 gives 2.
      strike.height = std::max(1.0f, std::round(static_cast<float>(face->PixelSize()) / 14));
      strike.x = text.x;
      strike.y = std::round(baseline * scale - face->Ascent() * StrikeHeight - strike.height / 2);
      strike.width = text.width;
      strike.color = color;
      items.push_back(std::move(strike));
    }
  }
  return items;
}

}  // namespace platform
