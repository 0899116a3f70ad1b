/*
 * Runs the SDL application on a small user interface and checks what comes out: the colours in a
 * saved screenshot, the layout after a resize, the smallest window size and the length of a frame.
 * The fixture builds a canvas with a red and a blue half and a white label, and drives time with a
 * manual clock. One test lets Run finish by itself, the others step single frames so that they can
 * change the window or the clock in between.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// A loaded picture may use three or four bytes a pixel, so the size comes from its format: with
// three, x = 40 starts 120 bytes into the row. Copying avoids an unaligned read, and SDL then
// sorts out the channels. The coordinates must lie on the surface.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_Color color;
  SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

class SdlApplicationTest : public ::testing::Test {
 protected:
  SdlApplicationTest() {
    const auto system = SceneObject::Create("EventSystem");
    system->AddComponent<EventSystem>();
    system->AddComponent<PointerInputModule>();
    const auto canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    // The same size as the window in the first two tests, so one canvas unit is one pixel there.
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {400, 360};
    canvasObject->AddComponent<GraphicRaycaster>();
    // The left half red, the right half blue with a white label at its top.
    left = Stretched("Left", canvasObject, {0, 0}, {0.5f, 1});
    left->AddComponent<Image>()->color = {1, 0, 0, 1};
    const auto right = Stretched("Right", canvasObject, {0.5f, 0}, {1, 1});
    right->AddComponent<Image>()->color = {0, 0, 1, 1};
    // Anchors count upwards, so 0.5 to 1 is the upper half of the blue side: rows 0 to 179 of the
    // screenshot.
    const auto label = Stretched("Label", right, {0, 0.5f}, {1, 1});
    auto text = label->AddComponent<Text>();
    text->SetText("WWWW");
    text->fontSize = 40;
    text->color = Color::White();
    text->alignment = TextAlignment::MiddleCenter;
  }

  static std::shared_ptr<SceneObject> Stretched(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                                Vector2 anchorMin, Vector2 anchorMax) {
    auto object = SceneObject::Create(name, parent);
    auto rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    // With no extra size the rectangle is exactly the area between its anchors: the left one is
    // half of 400, so 200 wide.
    rect->sizeDelta = {0, 0};
    return object;
  }

  // Shared with the engine, so that a test can move time on. It stands before the engine because
  // the engine is constructed from it.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{clock};
  testsupport::TempFolder folder;
  std::shared_ptr<SceneObject> left;
};

TEST_F(SdlApplicationTest, AScreenshotOnTheOffscreenDriverHasTheColoursOfTheTree) {
  SdlWindowOptions options;
  options.width = 400;
  options.height = 360;
  options.screenshot = folder.Path() / "shot.png";
  options.frames = 2;
  {
    // The inner block destroys the application before the picture is loaded, so the checks depend
    // on the file alone.
    SdlApplication application(options);
    EXPECT_EQ(application.Run(), 0);
  }
  SDL_Surface* shot = IMG_Load(options.screenshot->string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 400);
  EXPECT_EQ(shot->h, 360);
  // Both samples keep clear of the label: this one is in the left half, the blue one is below row
  // 180.
  const SDL_Color red = PixelAt(shot, 40, 300);
  EXPECT_EQ((std::array<int, 3>{red.r, red.g, red.b}), (std::array<int, 3>{255, 0, 0}));
  const SDL_Color blue = PixelAt(shot, 360, 330);
  EXPECT_EQ((std::array<int, 3>{blue.r, blue.g, blue.b}), (std::array<int, 3>{0, 0, 255}));
  // Some of the label's pixels are white-ish on the blue.
  int light = 0;
  // Searches only the label's quarter. The blue ground has no red in it, so a red value above 200
  // must come from the white letters.
  for (int y = 0; y < 180; ++y)
    for (int x = 200; x < 400; ++x)
      if (PixelAt(shot, x, y).r > 200) ++light;
  EXPECT_GT(light, 20);
  SDL_FreeSurface(shot);
}

TEST_F(SdlApplicationTest, AResizedWindowLaysTheUiOutForItsNewSize) {
  SdlWindowOptions options;
  options.width = 400;
  options.height = 360;
  options.screenshot = folder.Path() / "unused.png";
  SdlApplication application(options);
  application.Frame();
  EXPECT_EQ(Screen::Width(), 400);
  EXPECT_FLOAT_EQ(left->GetComponent<RectTransform>()->Size().x, 200);
  SDL_SetWindowSize(application.Window(), 800, 360);
  // The new size is checked only after two frames, so it need not show fully in the first.
  application.Frame();
  application.Frame();
  EXPECT_EQ(Screen::Width(), application.PixelWidth());
  EXPECT_EQ(application.PixelWidth(), 800);
  // The reference height stays 360 units, so the canvas is now 800 units wide.
  EXPECT_FLOAT_EQ(left->GetComponent<RectTransform>()->Size().x, 400);
}

TEST_F(SdlApplicationTest, TheWindowIsNeverSmallerThanTheMinimum) {
  SdlWindowOptions options;
  options.width = 200;
  options.height = 100;
  options.screenshot = folder.Path() / "unused.png";
  SdlApplication application(options);
  application.Frame();
  EXPECT_EQ(Screen::Width(), SdlWindowOptions::MinimumWidth) << "asked for less, it opens at the minimum";
  EXPECT_EQ(Screen::Height(), SdlWindowOptions::MinimumHeight);
  // Only the width is below the minimum here. It is raised while the height of 800 stays, so the
  // limits apply to each side separately.
  SDL_SetWindowSize(application.Window(), 100, 800);
  application.Frame();
  application.Frame();
  EXPECT_EQ(application.PixelWidth(), SdlWindowOptions::MinimumWidth) << "nor can it be made smaller";
  EXPECT_EQ(application.PixelHeight(), 800);
}

TEST_F(SdlApplicationTest, AStalledFrameCountsAsAShortOne) {
  SdlWindowOptions options;
  options.screenshot = folder.Path() / "unused.png";
  SdlApplication application(options);
  // Gives the next frame a starting point, since a frame's length is measured from the one before.
  application.Frame();
  clock->Advance(0.05);
  application.Frame();
  EXPECT_FLOAT_EQ(engine.Time().UnscaledDeltaTime(), 0.05f) << "a frame lasts the real time since the last one";
  clock->Advance(4);  // the start-up's loading
  application.Frame();
  // The four seconds are cut to the maximum, in both the unscaled and the scaled time, while the
  // 0.05 above passed unchanged.
  EXPECT_FLOAT_EQ(engine.Time().UnscaledDeltaTime(), SdlApplication::MaximumFrameSeconds);
  EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), SdlApplication::MaximumFrameSeconds);
}

}  // namespace
}  // namespace platform
