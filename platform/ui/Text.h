#pragma once

#include <memory>
#include <string>

#include "platform/richtext/GlyphSheet.h"
#include "platform/richtext/RichTextBlock.h"
#include "platform/richtext/RichTextFonts.h"
#include "platform/text/FontStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/TextAlignment.h"

namespace platform {

// A rich text in its rectangle: the text's own font family and style at a size in canvas units, a
// colour and an alignment, changed inside the text by its tags (sprites, colours, strike-through,
// fonts, sizes, alpha); wrapped at the rectangle's width at blanks and soft hyphens. Measured with the
// FontLibrary, so layouts are the same headless and in a window. Its preferred size is the text's: the
// width unwrapped, the height wrapped at the present width, measured with the faces of the canvas's
// scale it was last drawn at (of one pixel a unit before), which are what it is drawn with.
class Text final : public Graphic, public ILayoutElement {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Text>(*this); }

  Text() { color = Color::Black(); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::string font;
  // The font material's name, as a text's material tag names one; materials look alike here.
  std::string fontMaterial;
  FontStyle fontStyle = FontStyle::Regular;
  int fontSize = 36;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;

  // The lines at the width (or unwrapped), in canvas units.
  RichTextBlock Layout(float width) const;

  void Draw(const UiDrawContext& context) const override;

  float PreferredWidth() const override;
  float PreferredHeight() const override;

  // The sheet the text's sprites come from.
  static const GlyphSheet& SpriteSheet();

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  // The faces at a number of pixels per canvas unit.
  RichTextFonts Fonts(float pixelsPerUnit) const;
  // What a layout was made for: layouts are asked for every frame, texts change rarely.
  struct LayoutCache {
    bool valid = false;
    std::string text;
    std::string font;
    FontStyle style = FontStyle::Regular;
    int size = 0;
    float width = 0;
    float pixelsPerUnit = 0;
    RichTextBlock block;
  };
  // The text laid out at the width (0: unwrapped) with the faces of the scale, made again only when one
  // of them changed.
  const RichTextBlock& CachedLayout(LayoutCache& cache, float width, float pixelsPerUnit) const;
  float CurrentWidth() const;

  // A width drawn wraps only past this share of the box, so a box of the measured width holds its text.
  static constexpr float WrapSlack = 1.001f;

  std::string text_;
  // The canvas's pixels per unit when last drawn (1 before): the layout measures with its faces.
  mutable float measuredPixelsPerUnit_ = 1;
  mutable LayoutCache unwrapped_;
  mutable LayoutCache measured_;
  mutable LayoutCache drawn_;
};

}  // namespace platform
