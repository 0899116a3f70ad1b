/*
 * Turns a rich text style into an opened font face and measures with it. Each measurement asks for
 * the face first, which comes from a one-entry cache or from the library at a pixel size, and the
 * result is divided by the scale to give layout units.
 */
#include "platform/richtext/RichTextFonts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// The leading space matters: "Serif Bold" ends with it, while "SemiBold" or a bare "Bold" is taken
// as a family name.
constexpr std::string_view BoldSuffix = " Bold";

}  // namespace

RichTextFonts::RichTextFonts(FontLibrary& library, std::string family, FontStyle style, int size, float scale)
    : library_(library),
      family_(family.empty() ? std::string(FontLibrary::DefaultFamily) : std::move(family)),
      style_(style),
      size_(std::max(size, 1)),
      scale_(std::isfinite(scale) && scale > 0 ? scale : 1) {}

std::pair<std::string, FontStyle> RichTextFonts::ParseFontName(std::string_view name, FontStyle fallback) {
  if (name.ends_with(BoldSuffix)) return {std::string(name.substr(0, name.size() - BoldSuffix.size())), FontStyle::Bold};
  return {std::string(name), fallback};
}

// With a size of 20, 150 percent and a scale of 2, this gives 20 × 1.5 × 2 = 60 pixels.
int RichTextFonts::PixelSize(const RichTextStyle& style) const {
  const int size = style.size > 0 ? style.size : size_;
  const float relative = static_cast<float>(size) * static_cast<float>(style.sizePercent) / 100.0f;
  return std::max(1, static_cast<int>(std::lround(relative * scale_)));
}

std::shared_ptr<const Font> RichTextFonts::Face(const RichTextStyle& style) {
  // Compares just the fields FindFace reads, so a change of colour or strike keeps the cached
  // face.
  if (lastFace_ && style.font == lastStyle_.font && style.size == lastStyle_.size &&
      style.sizePercent == lastStyle_.sizePercent && style.bold == lastStyle_.bold)
    return lastFace_;
  lastFace_ = FindFace(style);
  lastStyle_ = style;
  return lastFace_;
}

std::shared_ptr<const Font> RichTextFonts::FindFace(const RichTextStyle& style) {
  const int pixels = PixelSize(style);
  if (!style.font.empty()) {
    const auto [family, face] = ParseFontName(style.font, style_);
    try {
      return library_.Get(family, style.bold ? FontStyle::Bold : face, pixels);
    } catch (const FileNotFoundException& error) {
      if (reported_.insert(style.font).second) Log::Error(std::string("Rich text font not found: ") + error.what());
    }
  }
  // Reached without a font tag or after its family was not found; an exception from this call goes
  // on to the caller.
  return library_.Get(family_, style.bold ? FontStyle::Bold : style_, pixels);
}

float RichTextFonts::Width(const RichTextStyle& style, std::string_view text) { return Face(style)->Width(text) / scale_; }
float RichTextFonts::LineHeight(const RichTextStyle& style) { return Face(style)->LineHeight() / scale_; }
float RichTextFonts::Ascent(const RichTextStyle& style) { return Face(style)->Ascent() / scale_; }

}  // namespace platform
