/*
 * Covers scrolling, clipping and the order and content of draw commands. The scroll tests share
 * one list whose content height comes from the layout components, then move it by drag, wheel or
 * normalized position and read the content's top edge. The other tests build small trees and
 * compare the emitted commands. Input and layout use canvas units with y upwards, whereas draw
 * rectangles and clips are pixels with y downwards, so the same viewport appears as 100 to 400 in
 * one and starts at 500 - 400 in the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

class ScrollAndDrawTest : public testing::UiTest {
 protected:
  // A 200 x 300 viewport at (100, 100) over a column of ten 100-high rows.
  void MakeList() {
    list = Box("List", canvasObject, {100, 100, 200, 300});
    list->AddComponent<RectMask>();
    // Anchors and pivot at the top edge pin the content there, so it grows downwards when the
    // fitter sets its height. The width stretches with the viewport.
    const auto content = Panel("Content", list, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto group = content->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      // Rows are created with no size of their own. The group takes their height from the
      // preferred 100 below, and the fitter sums ten of them to 1000.
      auto row = Panel("Row" + std::to_string(i), content, {0, 0}, {0, 0}, {0, 0}, {0, 0});
      row->AddComponent<Image>()->color = {0.1f * static_cast<float>(i), 0, 0, 1};
      row->AddComponent<LayoutElement>()->preferredHeight = 100;
    }
    scroll = list->AddComponent<ScrollRect>();
    scroll->content.Set(content->GetComponent<RectTransform>());
    scroll->movementType = ScrollMovementType::Clamped;
    harness.Layout();
  }

  // Reads 400 when scrolled to the start and grows as the list moves on. The furthest value is 400
  // + (1000 - 300) = 1100, so a normalized position p stands for 400 + (1 - p) x 700.
  float ContentTop() const { return scroll->content.Get()->WorldRect().YMax(); }

  std::shared_ptr<SceneObject> list;
  std::shared_ptr<ScrollRect> scroll;
};

TEST_F(ScrollAndDrawTest, AScrollViewClipsItsRowsAndScrollsByDragWheelAndPosition) {
  MakeList();
  EXPECT_FLOAT_EQ(scroll->content.Get()->Size().y, 1000);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "starts at the top";

  // Only the rows inside the viewport are hit; each row's draw command carries the viewport's clip.
  EXPECT_EQ(EventSystem::RaycastAll({150, 350}).front().object.Get()->Name(), "Row0");
  const auto commands = harness.Draw();
  // Row9 lies far below the viewport, yet its command is still emitted. Rows outside are cut by
  // the clip, not left out of the list.
  const DrawCommand* row9 = nullptr;
  for (const auto& command : commands)
    if (command.source == "Canvas/List/Content/Row9") row9 = &command;
  ASSERT_NE(row9, nullptr);
  ASSERT_TRUE(row9->clip.has_value());
  // The viewport in pixels, y downwards: from y 500 - 400 = 100, 300 high.
  EXPECT_EQ(*row9->clip, (Rect{100, 100, 200, 300}));

  // Dragging up by 250 pixels shows what is below; the content follows from where the drag began,
  // one step of 50 past the press.
  harness.Drag("Canvas/List", {0, 250}, 5);
  EXPECT_NEAR(ContentTop(), 400 + 200, 0.5f);
  harness.Frames(60);
  EXPECT_GE(ContentTop(), 600) << "inertia carries on in the direction of the drag";
  EXPECT_LE(ContentTop(), 400 + 700 + 0.01f) << "clamped at the bottom";

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentTop(), 400 + 700);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
  // Half of the 700 range puts the top at 400 + 350 = 750.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(ContentTop(), 400 + 350);

  // A wheel notch up moves the content down by the sensitivity; clamped at the top.
  harness.Scroll("Canvas/List", {0, 1});
  EXPECT_FLOAT_EQ(ContentTop(), 400 + 350 - scroll->scrollSensitivity);
  // More notches than needed to cover the remaining way, so the last ones push against the clamp.
  for (int i = 0; i < 20; ++i) harness.Scroll("Canvas/List", {0, 1});
  EXPECT_FLOAT_EQ(ContentTop(), 400);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollAndDrawTest, ThePositionOfAnElasticViewSpringsBackAfterADragPastTheEnd) {
  MakeList();
  scroll->movementType = ScrollMovementType::Elastic;
  // Pulling down at the very start moves the content beyond its range at once, which the elastic
  // type permits with resistance and the clamped type of MakeList would not.
  harness.Drag("Canvas/List", {0, -200}, 4);
  EXPECT_LT(ContentTop(), 400) << "pulled past the top";
  EXPECT_GT(ContentTop(), 200) << "less than the pointer moved";
  harness.Frames(90);
  EXPECT_NEAR(ContentTop(), 400, 0.5f);
}

TEST_F(ScrollAndDrawTest, TheDrawWalkEmitsCanvasesInSortOrderWithGroupAlphaAndText) {
  canvasObject->GetComponent<Image>();
  const auto panel = Box("Panel", canvasObject, {0, 0, 200, 100});
  panel->GetComponent<Image>()->color = {1, 0, 0, 1};
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  const auto label = Panel("Label", panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto text = label->AddComponent<Text>();
  text->SetText("Hi");
  text->fontSize = 40;
  text->color = {0, 0, 1, 0.8f};
  text->alignment = TextAlignment::MiddleCenter;
  const auto hidden = Box("Hidden", panel, {0, 0, 10, 10});
  // Alpha zero drops the box from the commands altogether, so it is absent from the expected
  // sources.
  hidden->AddComponent<CanvasGroup>()->alpha = 0;
  const auto overlay = SceneObject::Create("Overlay");
  overlay->AddComponent<Canvas>()->sortOrder = 1;
  overlay->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  Box("Popup", overlay, {10, 10, 20, 20});
  // Created last but sorted lowest: its box has to come first, which shows that sort order decides
  // and not the order of creation.
  const auto late = SceneObject::Create("Underlay");
  late->AddComponent<Canvas>()->sortOrder = -1;
  late->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  Box("Ground", late, {0, 0, 1000, 500});

  const auto commands = harness.Draw();
  std::vector<std::string> sources;
  for (const auto& command : commands) sources.push_back(command.source);
  EXPECT_EQ(sources, (std::vector<std::string>{"Underlay/Ground", "Canvas/Panel", "Canvas/Panel/Label", "Overlay/Popup"}));

  const DrawCommand& red = commands[1];
  EXPECT_EQ(red.kind, DrawKind::SolidRect);
  EXPECT_EQ(red.rect, (Rect{0, 400, 200, 100})) << "pixels from the top left";
  // The group's 0.5 multiplies each alpha below it: 1 becomes 0.5 for the panel, and 0.8 becomes
  // 0.4 for the text.
  EXPECT_EQ(red.color, (Color{1, 0, 0, 0.5f}));
  const DrawCommand& hi = commands[2];
  EXPECT_EQ(hi.kind, DrawKind::Text);
  EXPECT_EQ(hi.text, "Hi");
  EXPECT_EQ(hi.fontPixelSize, 40);
  EXPECT_EQ(hi.fontFamily, "DejaVu Sans");
  EXPECT_FLOAT_EQ(hi.color.a, 0.4f);
  EXPECT_NEAR(hi.rect.x + hi.rect.width / 2, 100, 0.01f) << "centred";
  EXPECT_NEAR(hi.rect.y + hi.rect.height / 2, 450, 0.01f);

  // At twice the pixels per unit, rectangles and font sizes double.
  canvasObject->GetComponent<CanvasScaler>()->scaleFactor = 2;
  // The screen doubles together with the scale, so the canvas keeps its extent in units. The
  // panel's 200 x 100 becomes 400 x 200 pixels, with its top at 1000 - 200 = 800.
  harness.SetScreenSize(2000, 1000);
  const auto doubled = harness.Draw();
  EXPECT_EQ(doubled[1].rect, (Rect{0, 800, 400, 200}));
  EXPECT_EQ(doubled[2].fontPixelSize, 80);
}

TEST_F(ScrollAndDrawTest, FilledImagesCarryTheirFillAndAnEmptyFillDrawsNothing) {
  const auto bar = Box("Bar", canvasObject, {0, 0, 300, 20});
  auto image = bar->GetComponent<Image>();
  image->fill.type = ImageType::Filled;
  image->fill.method = FillMethod::Radial360;
  // Amounts above one are clamped when set, so 1.7 reads back as 1.
  image->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
  image->SetFillAmount(0.25f);
  auto commands = harness.Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].fill.method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(commands[0].fill.amount, 0.25f);
  image->SetFillAmount(0);
  EXPECT_TRUE(harness.Draw().empty());
}

}  // namespace
}  // namespace platform
