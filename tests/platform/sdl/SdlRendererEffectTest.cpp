#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/engine/assets/Picture.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/ImageEffect.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// A picture of one orange pixel drawn over a software surface, once as it is and once through each
// effect: its pixels go through the filter, not only its tint.
TEST(SdlRendererEffectTest, APictureIsDrawnWithItsPixelsThroughTheImageEffect) {
  testsupport::TempFolder folder;
  SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<Uint8*>(dot->pixels);
  p[0] = 255, p[1] = 128, p[2] = 0, p[3] = 255;
  const auto file = folder / "dot.png";
  ASSERT_EQ(IMG_SavePNG(dot, file.string().c_str()), 0);
  SDL_FreeSurface(dot);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    SdlRenderer renderer(sdl);
    struct Case {
      EffectMode mode;
      float factor;
    };
    for (const Case c : {Case{EffectMode::None, 0}, Case{EffectMode::Grayscale, 1}, Case{EffectMode::Nega, 1}, Case{EffectMode::Sepia, 0.5f}}) {
      renderer.BeginFrame(4, 4);
      DrawCommand command;
      command.kind = DrawKind::Picture;
      command.rect = {0, 0, 4, 4};
      command.picture = std::make_shared<Picture>("dot.png", file);
      command.effectMode = c.mode;
      command.effectFactor = c.factor;
      renderer.Draw(command);
      renderer.EndFrame();
      const auto* drawn = static_cast<const Uint8*>(surface->pixels) + surface->pitch + 4;
      const Color expected = ImageEffect::Apply({1, 128 / 255.0f, 0, 1}, c.mode, c.factor);
      EXPECT_NEAR(drawn[0], expected.r * 255, 1.5) << static_cast<int>(c.mode);
      EXPECT_NEAR(drawn[1], expected.g * 255, 1.5) << static_cast<int>(c.mode);
      EXPECT_NEAR(drawn[2], expected.b * 255, 1.5) << static_cast<int>(c.mode);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform
