#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/screens/Hills.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestTree.h"

namespace project::testing {
namespace {

// A canvas of 1000 x 500 pixels with hills over its lower 300 units.
class HillsTest : public platform::testing::UiTest {
 protected:
  HillsTest() {
    const auto object = Panel("Hills", canvasObject, {0, 0}, {1, 0}, {0, 0}, {0, 300}, {0.5f, 0});
    hills = object->AddComponent<Hills>();
  }

  std::shared_ptr<const platform::Texture> Drawn() {
    harness.Layout();
    harness.Draw();
    return hills->Drawn();
  }

  std::shared_ptr<Hills> hills;
};

TEST_F(HillsTest, TheHillsArePaintedAtTheirSizeInPixelsAndOnlyAgainWhenItChanges) {
  const auto first = Drawn();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 1000);
  EXPECT_EQ(first->Height(), 300);
  // Sky above the back hills, the back colour between, the front colour at the foot, in every column.
  for (int x : {0, 333, 999}) {
    EXPECT_EQ(first->GetPixel(x, 0).a, 0) << x;
    EXPECT_NEAR(first->GetPixel(x, 299).g, hills->frontColor.g, 0.01f) << x;
    EXPECT_FLOAT_EQ(first->GetPixel(x, 299).a, 1) << x;
  }
  int back = 0;
  for (int y = 0; y < 300; ++y) back += std::abs(first->GetPixel(500, y).g - hills->backColor.g) < 0.01f;
  EXPECT_GT(back, 10) << "the back row shows above the front one";

  EXPECT_EQ(Drawn(), first) << "the same size is not painted again";
  // Twice the pixels a unit: painted anew at the new pixel size (300 units are 600 pixels), so it stays sharp.
  canvasObject->GetComponent<platform::CanvasScaler>()->scaleFactor = 2;
  const auto sharp = Drawn();
  EXPECT_EQ(sharp->Width(), 1000);
  EXPECT_EQ(sharp->Height(), 600);
  // A wider window shows more waves, not stretched ones: the crest's height repeats at the same pixel.
  hills->GetSceneObject()->GetComponent<platform::RectTransform>()->sizeDelta = {0, 150};
  canvasObject->GetComponent<platform::CanvasScaler>()->scaleFactor = 1;
  const auto flat = Drawn();
  ASSERT_EQ(flat->Height(), 150);
  const auto crest = [](const platform::Texture& texture, int x) {
    int y = 0;
    while (y < texture.Height() && texture.GetPixel(x, y).a < 0.5f) ++y;
    return y;
  };
  EXPECT_NEAR(crest(*flat, 100) * 2, crest(*first, 200), 2) << "the waves scale with the height, not the width";
}

}  // namespace
}  // namespace project::testing
