#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/FontStyle.h"

struct _TTF_Font;

namespace platform {

// One face of a family at one pixel size, opened from its file. Measuring needs no video, so a
// layout is the same headless and in a window. Made by the FontLibrary, which shares it.
class Font {
 public:
  // Raises FileNotFoundException when the file cannot be opened as a font.
  Font(const std::string& file, std::string family, FontStyle style, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Family() const { return family_; }
  FontStyle Style() const { return style_; }
  int PixelSize() const { return pixelSize_; }

  // The advance of the UTF-8 text on one line, in pixels; malformed UTF-8 measures as far as it decodes.
  // Remembered per text (up to MaxRememberedWidths, then forgotten at once): layouts measure the same
  // words again whenever a long text changes.
  float Width(std::string_view text) const;
  static constexpr std::size_t MaxRememberedWidths = 8192;
  // From one line's top to the next line's top.
  float LineHeight() const;
  float Ascent() const;
  float Descent() const;

  // For the renderer, which draws with the same face.
  _TTF_Font* Native() const { return font_; }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  _TTF_Font* font_ = nullptr;
  mutable std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths_;
  std::string family_;
  FontStyle style_;
  int pixelSize_;
};

}  // namespace platform
