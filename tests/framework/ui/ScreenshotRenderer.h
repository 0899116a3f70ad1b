#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/UiDrawWalk.h"

namespace core::testing {

// The window's renderer drawing into a software surface, headless; Save keeps the picture as a PNG
// when LIFESIM_SCREENSHOTS names a folder.
class ScreenshotRenderer final {
 public:
  ScreenshotRenderer(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        ui_(std::make_unique<platform::SdlRenderer>(renderer_)) {}
  ~ScreenshotRenderer() {
    ui_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  ScreenshotRenderer(const ScreenshotRenderer&) = delete;
  ScreenshotRenderer& operator=(const ScreenshotRenderer&) = delete;

  // One frame of every root canvas.
  void DrawFrame() { platform::UiDrawWalk::Draw(*ui_); }

  SDL_Color Pixel(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Save(const std::string& name) const {
    if (const char* folder = std::getenv("LIFESIM_SCREENSHOTS"))
      IMG_SavePNG(surface_, (std::filesystem::path(folder) / (name + ".png")).string().c_str());
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<platform::SdlRenderer> ui_;
};

}  // namespace core::testing
