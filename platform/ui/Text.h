#pragma once

#include <memory>
#include <string>

#include "platform/text/FontStyle.h"
#include "platform/text/TextBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/TextAlignment.h"

namespace platform {

class Font;

// A plain text in its rectangle: a font family and style at a size in canvas units, a colour, an
// alignment, and wrapping at the rectangle's width. Measured with the FontLibrary, so layouts are the
// same headless and in a window. Its preferred size is the text's: the width unwrapped, the height
// wrapped at the present width.
class Text final : public Graphic, public ILayoutElement {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Text>(*this); }

  Text() { color = Color::Black(); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::string font;
  FontStyle fontStyle = FontStyle::Regular;
  int fontSize = 36;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;

  // The lines at the present width (or unwrapped), in canvas units.
  TextBlock Layout(float width) const;

  void Draw(const UiDrawContext& context) const override;

  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<const Font> LayoutFont() const;
  float CurrentWidth() const;

  std::string text_;
};

}  // namespace platform
