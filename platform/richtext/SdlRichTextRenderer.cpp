/*
 * Paints a list of draw items through an SDL renderer, in list order, so later items cover earlier
 * ones. Text is rendered once to a white texture, kept by family, style, pixel size and content,
 * and tinted at each draw. Sprites are copied from a glyph sheet loaded at first need, and lines
 * are filled rectangles.
 */
#include "platform/richtext/SdlRichTextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Past this many kept pieces the cache starts again: texts that change every frame must not pile up.
constexpr std::size_t MaxKeptTexts = 1024;

// The clamp keeps the product within 0 to 255 before the cast; 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Rect PixelRect(const RichTextDrawItem& item) {
  return {static_cast<int>(std::lround(item.x)), static_cast<int>(std::lround(item.y)),
          static_cast<int>(std::lround(item.width)), static_cast<int>(std::lround(item.height))};
}

}  // namespace

SdlRichTextRenderer::SdlRichTextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::filesystem::path glyphSheetFile,
                                         GlyphSheet sheet)
    : renderer_(renderer), fonts_(fonts), sheetFile_(std::move(glyphSheetFile)), sheet_(std::move(sheet)) {}

// The textures belong to this object but were made by the SDL renderer, so it has to be destroyed
// before that renderer is.
SdlRichTextRenderer::~SdlRichTextRenderer() {
  ClearCache();
  if (sheetTexture_) SDL_DestroyTexture(sheetTexture_);
}

void SdlRichTextRenderer::ClearCache() {
  for (const auto& [key, texture] : texts_) SDL_DestroyTexture(texture);
  texts_.clear();
}

void SdlRichTextRenderer::Draw(const std::vector<RichTextDrawItem>& items) {
  for (const auto& item : items) {
    switch (item.kind) {
      case RichTextDrawItem::Kind::Text: DrawText(item); break;
      case RichTextDrawItem::Kind::Sprite: DrawSprite(item); break;
      case RichTextDrawItem::Kind::Line: DrawLine(item); break;
    }
  }
}

// The key leaves out colour and position. The cache owns the returned texture, which is valid
// until the cache is next cleared, so callers use it at once and do not keep it.
SDL_Texture* SdlRichTextRenderer::TextTexture(const RichTextDrawItem& item) {
  TextKey key{item.family, item.fontStyle, item.pixelSize, item.text};
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  const auto font = fonts_.Get(item.family, item.fontStyle, item.pixelSize);
  // Drawn white, tinted when copied, so one texture serves every colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font->Native(), item.text.c_str(), SDL_Color{255, 255, 255, 255});
  // A failure is not kept in the cache, so the same text is tried again at the next draw.
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Clearing comes before the new texture is added; the other way round it would destroy the one
  // about to be returned. With 1024 kept, the next new text leaves just itself.
  if (texts_.size() >= MaxKeptTexts) ClearCache();
  texts_.emplace(std::move(key), texture);
  return texture;
}

void SdlRichTextRenderer::DrawText(const RichTextDrawItem& item) {
  if (item.text.empty()) return;
  SDL_Texture* texture = TextTexture(item);
  if (!texture) return;
  int width = 0;
  int height = 0;
  // The size comes from the texture and not from the item, so the glyphs are copied without
  // stretching.
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The tint stays on the shared texture, so it is set anew at each draw.
  SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
  const SDL_Rect target{static_cast<int>(std::lround(item.x)), static_cast<int>(std::lround(item.y)), width, height};
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

SDL_Texture* SdlRichTextRenderer::SheetTexture() {
  // After a failure the flag stops further attempts, so the file is not opened and the error not
  // logged at every sprite.
  if (sheetTexture_ || sheetFailed_) return sheetTexture_;
  sheetTexture_ = IMG_LoadTexture(renderer_, sheetFile_.string().c_str());
  if (!sheetTexture_) {
    sheetFailed_ = true;
    Log::Error("The glyph sheet " + sheetFile_.string() + " cannot be read: " + IMG_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sheetTexture_, SDL_BLENDMODE_BLEND);
  return sheetTexture_;
}

void SdlRichTextRenderer::DrawSprite(const RichTextDrawItem& item) {
  const auto cell = sheet_.CellOf(item.sprite);
  // An index without a cell draws nothing and does not cause the sheet to be loaded.
  SDL_Texture* texture = cell ? SheetTexture() : nullptr;
  if (!texture) return;
  const SDL_Rect source{cell->x, cell->y, cell->size, cell->size};
  const SDL_Rect target = PixelRect(item);
  // Only the alpha is taken from the item; the sprite keeps its own colours. The copy scales the
  // cell to the item's rectangle.
  SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
  SDL_RenderCopy(renderer_, texture, &source, &target);
}

void SdlRichTextRenderer::DrawLine(const RichTextDrawItem& item) {
  // SDL_RenderFillRect uses the renderer's own blend mode and colour, which stay set after this
  // call.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
  const SDL_Rect rect = PixelRect(item);
  SDL_RenderFillRect(renderer_, &rect);
}

}  // namespace platform
