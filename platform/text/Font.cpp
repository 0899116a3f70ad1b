/*
 * Opens a face through SDL_ttf and measures text with it, keeping the widths in a map that const
 * calls may fill.
 */
#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include "platform/core/Exceptions.h"
#include "platform/text/TtfRuntime.h"

namespace platform {

Font::Font(const std::string& file, std::string family, FontStyle style, int pixelSize)
    : family_(std::move(family)), style_(style), pixelSize_(pixelSize) {
  TtfRuntime::Ensure();
  font_ = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font_) throw FileNotFoundException("The font file " + file + " cannot be opened: " + TTF_GetError());
  // Kerning and hinting as the renderer draws, so measured and drawn widths agree.
  TTF_SetFontKerning(font_, 1);
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

float Font::Width(std::string_view text) const {
  if (text.empty()) return 0;
  if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
  // TTF_SizeUTF8 needs a terminated string, which a view does not promise; the copy then becomes
  // the map's key.
  std::string terminated(text);
  int width = 0;
  int height = 0;
  // A text that cannot be measured counts as 0 wide, and that is remembered as well.
  const float measured = TTF_SizeUTF8(font_, terminated.c_str(), &width, &height) != 0 ? 0 : static_cast<float>(width);
  if (widths_.size() >= MaxRememberedWidths) widths_.clear();
  widths_.emplace(std::move(terminated), measured);
  return measured;
}

float Font::LineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_)); }
float Font::Ascent() const { return static_cast<float>(TTF_FontAscent(font_)); }
// SDL_ttf gives the descent as a negative offset from the baseline, so -4 becomes 4.
float Font::Descent() const { return static_cast<float>(-TTF_FontDescent(font_)); }

}  // namespace platform
