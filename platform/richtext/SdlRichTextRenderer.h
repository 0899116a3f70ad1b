#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/richtext/GlyphSheet.h"
#include "platform/richtext/RichTextDrawItem.h"
#include "platform/text/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws rich-text items with SDL: text pieces through SDL_ttf, sprites from the glyph sheet's picture,
// lines as filled rectangles. Rendered pieces are kept as textures for later frames, so a text that
// does not change costs one copy per piece; belongs to one SDL renderer and must go before it.
class SdlRichTextRenderer {
 public:
  // The sheet's picture is read when the first sprite is drawn; a sheet that cannot be read is logged
  // once and its sprites are left out.
  SdlRichTextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::filesystem::path glyphSheetFile,
                      GlyphSheet sheet = {});
  ~SdlRichTextRenderer();
  SdlRichTextRenderer(const SdlRichTextRenderer&) = delete;
  SdlRichTextRenderer& operator=(const SdlRichTextRenderer&) = delete;

  void Draw(const std::vector<RichTextDrawItem>& items);
  // Forgets the kept textures (they are also dropped when too many pile up).
  void ClearCache();

 private:
  using TextKey = std::tuple<std::string, FontStyle, int, std::string>;

  void DrawText(const RichTextDrawItem& item);
  void DrawSprite(const RichTextDrawItem& item);
  void DrawLine(const RichTextDrawItem& item);
  SDL_Texture* TextTexture(const RichTextDrawItem& item);
  SDL_Texture* SheetTexture();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::filesystem::path sheetFile_;
  GlyphSheet sheet_;
  SDL_Texture* sheetTexture_ = nullptr;
  bool sheetFailed_ = false;
  std::map<TextKey, SDL_Texture*> texts_;
};

}  // namespace platform
