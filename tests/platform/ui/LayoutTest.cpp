/*
 * Lays out small trees and compares the resulting rectangles with values worked out by hand. It
 * starts with anchors, pivots and canvas scaling, goes on to stacks, rows and fitted sizes, and
 * ends with text, whose measured size has to agree with the way it is drawn. Values are set on the
 * components first, then a harness layout applies them before most of the rectangles are read. The
 * origin is at the bottom left and y grows upwards, so a stack that fills from the top has falling
 * y values.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

using LayoutTest = testing::UiTest;

TEST_F(LayoutTest, AnchorsPivotsAndScaleGiveTheRectangles) {
  struct Case {
    Vector2 anchorMin, anchorMax, position, size, pivot;
    Rect expected;
  };
  // The canvas is 1000 x 500; the parent is its middle 800 x 400 (from 100, 50).
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, {0.5f, 0.5f}, {450, 220, 100, 60}},
      {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50, 800, 400}},
      {{0, 0}, {1, 1}, {0, 0}, {-40, -20}, {0.5f, 0.5f}, {120, 60, 760, 380}},
      {{0, 1}, {0, 1}, {10, -10}, {200, 100}, {0, 1}, {110, 340, 200, 100}},
      {{1, 0}, {1, 0}, {0, 0}, {50, 50}, {1, 0}, {850, 50, 50, 50}},
      {{0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1}, {100, 370, 800, 80}},
      {{0.25f, 0}, {0.75f, 0.5f}, {0, 5}, {0, 0}, {0.5f, 0.5f}, {300, 55, 400, 200}},
  };
  const auto parent = Panel("Parent", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400});
  for (const auto& c : cases) {
    const auto child = Panel("Child", parent, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
    harness.Layout();
    EXPECT_EQ(child->GetComponent<RectTransform>()->WorldRect(), c.expected)
        << "anchors " << c.anchorMin.x << "," << c.anchorMin.y << " - " << c.anchorMax.x << "," << c.anchorMax.y;
    child->Destroy();
  }
  // A scaled parent scales its children about its pivot.
  parent->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  const auto child = Panel("Child", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  EXPECT_EQ(child->GetComponent<RectTransform>()->WorldRect(), (Rect{300, 150, 400, 200}));
  std::array<Vector3, 4> corners;
  child->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // The corners run clockwise from the bottom left: bottom left, top left, top right, bottom
  // right.
  EXPECT_EQ(corners[0], (Vector3{300, 150, 0}));
  EXPECT_EQ(corners[1], (Vector3{300, 350, 0}));
  EXPECT_EQ(corners[2], (Vector3{700, 350, 0}));
  EXPECT_EQ(corners[3], (Vector3{700, 150, 0}));
}

TEST_F(LayoutTest, TheScalerKeepsTheReferenceHeightOnAnyWindow) {
  const auto scaler = canvasObject->GetComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  struct Case {
    int width, height;
    float scale, canvasWidth;
  };
  // The scale is the window height over 1920 and the width plays no part: 1080 / 1920 = 0.5625,
  // which makes the canvas 1920 / 0.5625 = 3413.33 units wide. The narrow 720 window keeps scale 1
  // and simply gets a narrower canvas.
  for (const Case& c : {Case{1080, 1920, 1, 1080}, Case{540, 960, 0.5f, 1080}, Case{1920, 1080, 0.5625f, 3413.33f},
                        Case{720, 1920, 1, 720}}) {
    harness.SetScreenSize(c.width, c.height);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height;
    const Vector2 size = canvasObject->GetComponent<RectTransform>()->Size();
    EXPECT_NEAR(size.y, 1920, 0.01f);
    EXPECT_NEAR(size.x, c.canvasWidth, 0.01f);
  }
}

TEST_F(LayoutTest, AVerticalStackHonoursPaddingSpacingAlignmentAndFlexibility) {
  const auto column = Panel("Column", canvasObject, {0, 0}, {0, 0}, {0, 0}, {300, 400}, {0, 0});
  auto group = column->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the rows get 300 - 10 - 20 = 270 units of width and 400
  // - 30 - 40 = 330 of height.
  group->padding = RectOffset(10, 20, 30, 40);
  group->spacing = 5;
  // With control on, the group sets the rows' sizes itself, so the 10 x 10 they are made with does
  // not show in the results.
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandWidth = true;
  group->childForceExpandHeight = false;
  std::vector<std::shared_ptr<RectTransform>> rows;
  // A height of 0 marks the row that asks for no height of its own and takes a flexible share
  // instead.
  for (float height : {50.0f, 70.0f, 0.0f}) {
    auto row = Panel("Row", column, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto element = row->AddComponent<LayoutElement>();
    element->preferredHeight = height;
    if (height == 0) element->flexibleHeight = 1;
    rows.push_back(row->GetComponent<RectTransform>());
  }
  harness.Layout();
  // Inside the padding: x from 10 to 280; from the top (400 - 30) down.
  EXPECT_EQ(rows[0]->WorldRect(), (Rect{10, 320, 270, 50}));
  // Row 0 ends at 320 and the spacing of 5 puts the top of this row at 315, so it starts at 315 -
  // 70 = 245. The flexible row below runs from 240 down to 40.
  EXPECT_EQ(rows[1]->WorldRect(), (Rect{10, 245, 270, 70}));
  // The flexible row takes what is left above the bottom padding.
  EXPECT_EQ(rows[2]->WorldRect(), (Rect{10, 40, 270, 200}));

  // Without flexibility and control of height, the children keep their own heights and the stack is
  // aligned in the middle of the room.
  rows[2]->GetSceneObject()->SetActive(false);
  group->childControlHeight = false;
  group->childAlignment = TextAlignment::MiddleCenter;
  // Without control the group takes each child's height from its own rect, so the heights are set
  // here instead of through the layout elements.
  rows[0]->sizeDelta.y = 50;
  rows[1]->sizeDelta.y = 70;
  harness.Layout();
  // Stack 50 + 5 + 70 = 125 in a room of 330 from y 40: centred, it starts 102.5 below the top padding.
  EXPECT_FLOAT_EQ(rows[0]->WorldRect().YMax(), 400 - 30 - 102.5f);
  // The stack's lower end is as far above the bottom padding as its upper end is below the top
  // one: (330 - 125) / 2 = 102.5.
  EXPECT_FLOAT_EQ(rows[1]->WorldRect().y, 40 + 102.5f);
}

TEST_F(LayoutTest, AHorizontalRowSharesTheWidthAndAFitterSizesItsContent) {
  const auto row = Panel("Row", canvasObject, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
  auto group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->padding = RectOffset(5, 5, 5, 5);
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  // The group works out what the row needs and the fitter on the same object turns that into the
  // row's size, which starts at zero.
  auto fitter = row->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = FitMode::PreferredSize;
  fitter->verticalFit = FitMode::PreferredSize;
  // The cells are 50 and 75 high, so the row's height must follow the taller one and not their
  // sum.
  for (float width : {100.0f, 150.0f}) {
    auto cell = Panel("Cell", row, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto element = cell->AddComponent<LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = width / 2;
  }
  harness.Layout();
  const auto rect = row->GetComponent<RectTransform>();
  EXPECT_EQ(rect->Size(), (Vector2{5 + 100 + 10 + 150 + 5, 5 + 75 + 5}));
  // The second cell starts after the left padding, the first cell and the gap: 5 + 100 + 10 = 115.
  // The row hangs from the top of the 500 unit canvas, hence the subtraction.
  EXPECT_EQ(row->Children()[1]->GetComponent<RectTransform>()->WorldRect(), (Rect{115, 500 - 5 - 75, 150, 75}));

  // A text child asks for its measured size, so the row grows with a longer text.
  auto label = Panel("Label", row, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto text = label->AddComponent<Text>();
  text->wrap = false;
  text->SetText("Short");
  harness.Layout();
  const float shortWidth = rect->Size().x;
  text->SetText("A much longer label");
  harness.Layout();
  EXPECT_GT(rect->Size().x, shortWidth + 100);
  // A wrapping text asks for its whole line too, not for its longest word.
  const float unwrapped = text->PreferredWidth();
  text->wrap = true;
  EXPECT_FLOAT_EQ(text->PreferredWidth(), unwrapped);
  // At a width of 1 the text breaks wherever it can, so this block is narrower than the whole
  // line.
  EXPECT_GT(unwrapped, text->Layout(1).width);
}

// The height of wrapped text depends on its width, so the width has to be settled before the
// height is asked for.
TEST_F(LayoutTest, WrappedTextIsAsHighAsItsLinesAtTheWidthItGets) {
  const auto column = Panel("Column", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 500}, {0, 0});
  auto group = column->AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = true;
  group->childControlHeight = true;
  // Otherwise the label could be stretched over the column's spare height and would no longer show
  // the height of its text.
  group->childForceExpandHeight = false;
  auto label = Panel("Label", column, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto text = label->AddComponent<Text>();
  text->fontSize = 20;
  text->SetText("one two three four five six seven eight nine ten");
  harness.Layout();
  const auto size = label->GetComponent<RectTransform>()->Size();
  EXPECT_FLOAT_EQ(size.x, 200);
  const auto block = text->Layout(200);
  // Makes sure that the text really wraps at 200; on a single line the height check below would
  // prove little.
  EXPECT_GE(block.lines.size(), 2u);
  EXPECT_FLOAT_EQ(size.y, block.height);
}

TEST_F(LayoutTest, ATextGivenItsPreferredWidthDrawsOnOneLineAtEveryScale) {
  // Faces at a few pixels per unit are relatively wider than large ones: measured at one scale and
  // drawn at another, a title given exactly its width broke onto a second line over what follows.
  auto row = Panel("Row", canvasObject, {0, 0}, {1, 0}, {0, 100}, {0, 100}, {0, 0});
  auto group = row->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = true;
  // Without forced expansion the label gets just the width it asks for, with no slack to hide a
  // mismatch between measuring and drawing.
  group->childForceExpandWidth = false;
  auto label = Panel("Label", row, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto text = label->AddComponent<Text>();
  text->fontSize = 64;
  text->fontStyle = FontStyle::Bold;
  text->SetText("Before you begin");
  for (float scale : {0.3125f, 0.5f, 0.68f, 0.8f, 1.0f}) {
    canvasObject->GetComponent<CanvasScaler>()->scaleFactor = scale;
    std::vector<DrawCommand> commands;
    // Lays out and draws twice at each scale and keeps only the second frame's commands.
    for (int frame = 0; frame < 2; ++frame) {
      harness.Layout();
      commands = harness.Draw();
    }
    // Collects the distinct y positions of the drawn text. Pieces on one line share a y and count
    // once, a second line adds another, and no text at all leaves the set empty and fails the
    // check too.
    std::set<float> lines;
    for (const auto& command : commands)
      if (command.kind == DrawKind::Text && !command.text.empty()) lines.insert(command.rect.y);
    EXPECT_EQ(lines.size(), 1u) << "at " << scale << " pixels a unit";
  }
}

}  // namespace
}  // namespace platform
