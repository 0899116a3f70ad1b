#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/ui/DrawCommand.h"
#include "platform/ui/IUiRenderer.h"

namespace core::testing {

// Paints the UI's solid rectangles (bars filled from their origin included) into a software surface,
// headless, and saves it as a PNG when LIFESIM_SCREENSHOTS names a folder. Enough for screens built
// of panels; text and pictures belong to the window's renderer.
class ScreenshotRenderer final : public platform::IUiRenderer {
 public:
  ScreenshotRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ~ScreenshotRenderer() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  ScreenshotRenderer(const ScreenshotRenderer&) = delete;
  ScreenshotRenderer& operator=(const ScreenshotRenderer&) = delete;

  void BeginFrame(int, int) override {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  void Draw(const platform::DrawCommand& command) override {
    if (command.kind != platform::DrawKind::SolidRect) return;
    platform::Rect rect = command.rect;
    if (command.fill.type == platform::ImageType::Filled && command.fill.method == platform::FillMethod::Horizontal) {
      const float width = rect.width * command.fill.amount;
      if (command.fill.origin == 1) rect.x += rect.width - width;
      rect.width = width;
    }
    SDL_Rect pixels{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
                    static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
    if (command.clip) {
      const SDL_Rect clip{static_cast<int>(command.clip->x), static_cast<int>(command.clip->y),
                          static_cast<int>(command.clip->width), static_cast<int>(command.clip->height)};
      SDL_Rect clipped;
      if (!SDL_IntersectRect(&pixels, &clip, &clipped)) return;
      pixels = clipped;
    }
    const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, channel(command.color.r), channel(command.color.g), channel(command.color.b),
                           channel(command.color.a));
    SDL_RenderFillRect(renderer_, &pixels);
  }
  void EndFrame() override { SDL_RenderPresent(renderer_); }

  SDL_Color Pixel(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Save(const std::string& name) const {
    if (const char* folder = std::getenv("LIFESIM_SCREENSHOTS"))
      IMG_SavePNG(surface_, (std::filesystem::path(folder) / (name + ".png")).string().c_str());
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace core::testing
