#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/richtext/IRichTextMetrics.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontStyle.h"

namespace platform {

// The faces rich text is measured and drawn with: the text's own family, style and size, changed by
// the font, bold and size tags. A font tag names a family, with " Bold" at the end for its bold face
// ("DejaVu Serif Bold"); <b> takes the bold face of the family that holds; materials change nothing
// here. Sizes are in layout units; faces are opened at size × scale pixels, so a layout measured here
// is in layout units too.
class RichTextFonts final : public IRichTextMetrics {
 public:
  RichTextFonts(FontLibrary& library, std::string family, FontStyle style, int size, float scale = 1);

  // The face of the style; a family no folder has is logged once and drawn in the text's own family.
  std::shared_ptr<const Font> Face(const RichTextStyle& style);
  // Layout units to pixels.
  float Scale() const { return scale_; }
  int PixelSize(const RichTextStyle& style) const;

  float Width(const RichTextStyle& style, std::string_view text) override;
  float LineHeight(const RichTextStyle& style) override;
  float Ascent(const RichTextStyle& style) override;

  // The family and style a font tag's name stands for.
  static std::pair<std::string, FontStyle> ParseFontName(std::string_view name, FontStyle fallback);

 private:
  std::shared_ptr<const Font> FindFace(const RichTextStyle& style);

  FontLibrary& library_;
  std::string family_;
  FontStyle style_;
  int size_;
  float scale_;
  std::set<std::string, std::less<>> reported_;
  // The face asked for last: runs of one style ask for it many times in a row.
  RichTextStyle lastStyle_;
  std::shared_ptr<const Font> lastFace_;
};

}  // namespace platform
