#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/richtext/SdlRichTextRenderer.h"
#include "platform/ui/EffectMode.h"
#include "platform/ui/IUiRenderer.h"

namespace platform {

class Texture;

// Draws the UI's commands with an SDL renderer: solid and textured rectangles with bar and round
// fills, pictures (or a cell of one) decoded once per file, made textures uploaded again when they
// change, text runs through the rich-text layer's SDL drawer; each clipped and blended with its alpha.
// Pictures drawn through an image effect get a filtered copy of their pixels. Pictures and made
// textures not drawn for a while are freed.
class SdlRenderer final : public IUiRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Pixels cleared to before each frame.
  void SetBackground(Uint8 r, Uint8 g, Uint8 b) { background_ = {r, g, b, 255}; }

  void BeginFrame(int screenWidth, int screenHeight) override;
  void Draw(const DrawCommand& command) override;
  void EndFrame() override;

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Texture> source;
    std::uint64_t lastFrame = 0;
  };
  Cached* PictureTexture(const std::string& file);
  // The picture's pixels through an image effect, made once per file, mode and factor.
  Cached* FilteredPictureTexture(const std::string& file, EffectMode mode, float factor);
  Cached* MadeTexture(const std::shared_ptr<const Texture>& texture);
  void DrawTextured(const DrawCommand& command, SDL_Texture* texture, int width, int height);
  void Evict();

  SDL_Renderer* renderer_;
  SDL_Color background_{0, 0, 0, 255};
  std::uint64_t frame_ = 0;
  std::map<std::string, Cached> pictures_;
  std::map<const Texture*, Cached> textures_;
  SdlRichTextRenderer texts_;
};

}  // namespace platform
