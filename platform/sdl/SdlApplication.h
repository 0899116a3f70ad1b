#pragma once

#include <SDL.h>

#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/FrameLimiter.h"
#include "platform/sdl/SdlInputTranslator.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindowOptions.h"
#include "platform/ui/DrawCommand.h"

namespace platform {

// The desktop window around the running engine: each frame it turns SDL's events into input, ticks
// the engine, lays out and draws the UI for the drawable size (high-DPI pixels, not window points),
// presents only frames that changed, and sleeps to the application's target frame rate; after a
// second without change it waits for input up to IdleWaitMilliseconds instead of a frame. With a
// screenshot file it runs its frames on the offscreen driver and writes the last one as PNG.
// Raises InvalidOperationException when SDL, the window or the renderer cannot start.
class SdlApplication {
 public:
  static constexpr int IdleWaitMilliseconds = 100;
  // A frame that stalled (the start-up's loading, a dragged window) counts as no longer than this, so
  // the delays and fades that begin in it still play from their start.
  static constexpr float MaximumFrameSeconds = 1.0f / 3;

  explicit SdlApplication(SdlWindowOptions options);
  ~SdlApplication();
  SdlApplication(const SdlApplication&) = delete;
  SdlApplication& operator=(const SdlApplication&) = delete;

  // Until the application quits, or the screenshot's frames are done; answers the exit code
  // (1 when the screenshot cannot be written).
  int Run();
  // One frame: input, engine tick, layout, drawing; true when the picture changed.
  bool Frame();
  // The last drawn frame as a PNG file; false (logged) when it cannot be written.
  bool WriteScreenshot(const std::filesystem::path& file);

  // The drawable size in pixels.
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  SDL_Window* Window() const { return window_; }

 private:
  void UpdateSize();
  void HandleEvents();
  // The renderer of the window, or offscreen one drawing into a surface of the window's size.
  void MakeRenderer(int width, int height);
  void DropRenderer();

  SdlWindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  // Offscreen frames are drawn into this surface rather than a window framebuffer.
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlInputTranslator translator_;
  FrameLimiter limiter_;
  std::vector<DrawCommand> lastFrame_;
  // The UI's drawn state when the last frame was walked (UiDrawnState).
  std::optional<std::uint64_t> drawnState_;
  bool sizeChanged_ = true;
  int unchangedFrames_ = 0;
  bool ticked_ = false;
  double lastTick_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace platform
