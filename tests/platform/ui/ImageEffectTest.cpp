/*
 * Checks the colour effect twice: first as a plain function from colour, mode and factor to a
 * filtered colour, then through the draw commands of an image whose object carries the effect
 * component. The second part also switches the component off and expects the image's own colour
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/ImageEffect.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

// The channels may differ by 0.005, but alpha must match to within float rounding, since no effect
// may touch it.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 0.005f) << what;
  EXPECT_NEAR(actual.g, expected.g, 0.005f) << what;
  EXPECT_NEAR(actual.b, expected.b, 0.005f) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST(ImageEffectTest, EachModeFiltersTheColourMixedByItsFactorAndKeepsTheAlpha) {
  struct Case {
    EffectMode mode;
    float factor;
    Color expected;
    const char* what;
  };
  const Color orange{1, 0.5f, 0, 0.8f};
  // Half grey lies midway between the colour and its grey: for red (1 + 0.5925) / 2 = 0.79625, for
  // blue (0 + 0.5925) / 2 = 0.29625. The negative takes each channel from 1, so orange's 1, 0.5, 0
  // becomes 0, 0.5, 1.
  const std::vector<Case> cases = {
      {EffectMode::None, 1, orange, "none"},
      {EffectMode::Grayscale, 1, {0.5925f, 0.5925f, 0.5925f, 0.8f}, "grey"},
      {EffectMode::Grayscale, 0.5f, {0.79625f, 0.54625f, 0.29625f, 0.8f}, "half grey"},
      {EffectMode::Grayscale, 0, orange, "no share"},
      {EffectMode::Nega, 1, {0, 0.5f, 1, 0.8f}, "negative"},
      {EffectMode::Sepia, 1, {0.7775f, 0.692f, 0.539f, 0.8f}, "sepia"},
      {EffectMode::Nega, 3, {0, 0.5f, 1, 0.8f}, "a factor above 1 counts as 1"},
  };
  for (const auto& c : cases) ExpectColor(ImageEffect::Apply(orange, c.mode, c.factor), c.expected, c.what);
}

class ImageEffectDrawTest : public testing::UiTest {};

TEST_F(ImageEffectDrawTest, AnImageDrawsThroughTheEffectOfItsObjectWhileItIsOn) {
  const auto box = Box("Box", canvasObject, {0, 0, 100, 100});
  const auto image = box->GetComponent<Image>();
  image->color = {1, 0, 0, 1};
  const auto effect = box->AddComponent<ImageEffect>();
  effect->effectMode = EffectMode::Nega;
  auto drawn = harness.Draw();
  // Stops the test if the image was not drawn, because drawn[0] is read next.
  ASSERT_EQ(drawn.size(), 1u);
  ExpectColor(drawn[0].color, {0, 1, 1, 1}, "negative");
  EXPECT_EQ(drawn[0].effectMode, EffectMode::Nega);
  effect->SetEnabled(false);
  drawn = harness.Draw();
  ExpectColor(drawn[0].color, {1, 0, 0, 1}, "effect off");
  EXPECT_EQ(drawn[0].effectMode, EffectMode::None);
}

}  // namespace
}  // namespace platform
