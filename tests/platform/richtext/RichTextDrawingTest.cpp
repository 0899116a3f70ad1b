/*
 * Takes marked-up text through layout, draw list and SDL renderer into a surface in memory, then
 * checks both the draw items and the pixels they left. The fixture makes a fresh white surface for
 * each test, and Draw runs the whole chain and returns the items. The tests use the items'
 * positions to choose where to count pixels, so a wrong place fails as surely as a wrong colour.
 * Reading the pixels back depends on the surface format chosen in SetUp.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/richtext/RichTextDrawList.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/SdlRichTextRenderer.h"
#include "platform/text/FontLibrary.h"

namespace platform {
namespace {

// Draws into a software surface, headless; LIFESIM_SCREENSHOTS names a folder to keep the picture in.
class RichTextDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on every machine,
    // and Pixel reads them in that order. Another format here would swap the channels there.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    // A new surface is filled with zeros, which read as black. Without the white ground the counts
    // of black ink would succeed with no text drawn.
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
  }

  void TearDown() override {
    // The picture is saved while the surface still exists, and is named after the running test so
    // that the tests do not overwrite each other's file.
    if (const char* folder = std::getenv("LIFESIM_SCREENSHOTS")) {
      const auto file = std::filesystem::path(folder) / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
      IMG_SavePNG(surface_, file.string().c_str());
    }
    // The renderer draws into the surface, so it has to go before the surface is freed.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  SDL_Color Pixel(int x, int y) const {
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    // Rows are pitch bytes apart, which may be more than Width * 4, and a pixel takes four bytes:
    // (10, 2) starts at 2 * pitch + 40. There is no range check, so x and y must lie on the
    // surface.
    const Uint8* p = pixels + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // How many pixels of the area are close to the colour.
  int CountNear(int x0, int y0, int x1, int y1, SDL_Color color, int tolerance = 40) const {
    int count = 0;
    // The area is cut to the surface, so Pixel gets valid coordinates even when a box reaches past
    // the edge. The right and bottom bounds are exclusive.
    for (int y = std::max(0, y0); y < std::min(Height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(Width, x1); ++x) {
        const SDL_Color p = Pixel(x, y);
        // Each channel must be within the tolerance, and alpha is ignored. With 40, a red of 208
        // matches 168 to 248, so the pale edge pixels blended into the white ground mostly do not
        // count.
        if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance && std::abs(p.b - color.b) <= tolerance)
          ++count;
      }
    return count;
  }

  // The same fonts object measures the text and builds the items, so the two agree on sizes. The
  // box starts at (10, 10) and has the wrapping width, which makes alignX shift lines within the
  // width they were wrapped to.
  std::vector<RichTextDrawItem> Draw(const std::string& text, float width, float alignX = 0) {
    RichTextFonts fonts(library_, "DejaVu Sans", FontStyle::Regular, 24);
    const auto block = RichTextLayout::Layout(text, width, fonts);
    auto items = RichTextDrawList::Build(block, {10, 10, width, Height - 20.0f}, alignX, 0, Color::Black(), fonts);
    SdlRichTextRenderer renderer(renderer_, library_, std::filesystem::path(LIFESIM_DATA_DIR) / "resources/ui/Glyphs.png");
    renderer.Draw(items);
    return items;
  }

  static constexpr int Width = 480;
  static constexpr int Height = 200;
  FontLibrary library_{{std::filesystem::path(FontLibrary::SystemFontsFolder)}};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Matches an item's whole text and returns the first hit, or null. The pointer leads into the
// given vector, so the vector must outlive it.
const RichTextDrawItem* FindText(const std::vector<RichTextDrawItem>& items, const std::string& text) {
  for (const auto& item : items)
    if (item.kind == RichTextDrawItem::Kind::Text && item.text == text) return &item;
  return nullptr;
}

TEST_F(RichTextDrawingTest, EveryTagTheGameUsesShowsInThePicture) {
  // The capture has to exist before Draw, or messages logged while laying out and drawing would be
  // missed.
  LogCapture log;
  const auto items = Draw(
      "<sprite=1><color=#D02020>-250</color> <s>Old job</s> <font=\"DejaVu Serif Bold\"><size=32>Big</font></size> "
      "<sprite=36><alpha=#00>hidden<alpha=#FF>shown <size=75%>small</size> <b>Age</b>",
      460);
  EXPECT_TRUE(log.Empty());

  const auto* red = FindText(items, "-250");
  ASSERT_NE(red, nullptr);
  EXPECT_GT(CountNear(static_cast<int>(red->x), static_cast<int>(red->y), static_cast<int>(red->x + red->width),
                      static_cast<int>(red->y + red->height), {208, 32, 32, 255}),
            30);

  const auto* big = FindText(items, "Big");
  ASSERT_NE(big, nullptr);
  // The tag named "DejaVu Serif Bold": the last word has become the style and the rest the family.
  EXPECT_EQ(big->family, "DejaVu Serif");
  EXPECT_EQ(big->fontStyle, FontStyle::Bold);
  EXPECT_EQ(big->pixelSize, 32);
  const auto* bold = FindText(items, "Age");
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(bold->family, "DejaVu Sans") << "the text's own family";
  EXPECT_EQ(bold->fontStyle, FontStyle::Bold);
  // Text under alpha 00 gets no item with its words, rather than an item drawn fully transparent.
  EXPECT_EQ(FindText(items, "hidden"), nullptr);
  const auto* small = FindText(items, "small");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->pixelSize, 18) << "three quarters of the text's 24";

  int strikes = 0;
  int sprites = 0;
  for (const auto& item : items) {
    if (item.kind == RichTextDrawItem::Kind::Line) {
      ++strikes;
      // A dark line through the struck words.
      EXPECT_GT(CountNear(static_cast<int>(item.x), static_cast<int>(item.y), static_cast<int>(item.x + item.width),
                          static_cast<int>(item.y + item.height), {0, 0, 0, 255}),
                static_cast<int>(item.width * 0.8f));
    }
    if (item.kind == RichTextDrawItem::Kind::Sprite) {
      ++sprites;
      const int x = static_cast<int>(item.x);
      const int y = static_cast<int>(item.y);
      const int side = static_cast<int>(item.width);
      // The coin is gold, the check mark green.
      const SDL_Color expected = item.sprite == 1 ? SDL_Color{242, 184, 36, 255} : SDL_Color{60, 176, 80, 255};
      // The picture does not fill its square, so a fifth of the area is enough: a side of 24 asks
      // for more than 576 / 5 = 115 pixels.
      EXPECT_GT(CountNear(x, y, x + side, y + side, expected), side * side / 5) << item.sprite;
    }
  }
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(sprites, 2);
}

TEST_F(RichTextDrawingTest, WrappedCentredLinesStayInsideTheirBox) {
  const auto items = Draw("A long line of text that must wrap inside a narrow box of the card", 200, 0.5f);
  // Starting from 0 makes an empty item list fail the check on the bottom, although the loop would
  // pass it.
  float bottom = 0;
  for (const auto& item : items) {
    EXPECT_GE(item.x, 10 - 0.5f) << item.text;
    EXPECT_LE(item.x + item.width, 210 + 0.5f) << item.text;
    bottom = std::max(bottom, item.y + item.height);
  }
  // The text must reach more than 72 pixels below the box's top at 10, further than one or two
  // lines of 24-pixel text go.
  EXPECT_GT(bottom, 10 + 3 * 24);
  // Ink on the left and right halves of the box: the lines are centred, not only on the left.
  EXPECT_GT(CountNear(10, 10, 110, 190, {0, 0, 0, 255}, 60), 50);
  EXPECT_GT(CountNear(110, 10, 210, 190, {0, 0, 0, 255}, 60), 50);
  // The strip begins two pixels beyond the box's right edge at 210, which leaves room for soft
  // glyph edges.
  EXPECT_EQ(CountNear(212, 0, Width, Height, {0, 0, 0, 255}, 60), 0);
}

TEST_F(RichTextDrawingTest, AMissingFontFamilyIsLoggedOnceAndDrawnInTheTextsFont) {
  LogCapture log;
  const auto items = Draw("<font=\"Nowhere Sans\">a</font> <font=\"Nowhere Sans\">b</font>", 400);
  // Two runs ask for the same missing family, so an error for each request would give two.
  EXPECT_EQ(log.Errors().size(), 1u);
  const auto* a = FindText(items, "a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->family, "DejaVu Sans");
}

}  // namespace
}  // namespace platform
