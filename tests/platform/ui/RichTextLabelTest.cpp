/*
 * Follows rich text from its tags to draw commands and line layout. The fixture puts one label on
 * the canvas with its top at 450, and the tests compare either the commands in drawing order or
 * the lines that the label's own layout returns. Positions get a small tolerance, since glyph
 * widths come from the font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/assets/Picture.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

class RichTextLabelTest : public testing::UiTest {
 protected:
  std::shared_ptr<Text> Label(const std::string& text, float width) {
    const auto object = Panel("Label", canvasObject, {0, 0}, {0, 0}, {50, 300}, {width, 150}, {0, 0});
    auto label = object->AddComponent<Text>();
    label->fontSize = 30;
    label->color = {0.1f, 0.1f, 0.1f, 1};
    label->SetText(text);
    return label;
  }
};

TEST_F(RichTextLabelTest, TagsDrawAsColouredPiecesSpritesAndStrikes) {
  // The sprite's picture comes from the data folder, so the folders have to be set before anything
  // is drawn.
  engine.Application().SetFolders({std::filesystem::temp_directory_path(), LIFESIM_DATA_DIR});
  Label("<sprite=1><color=#FF0000>-250</color> <s>old</s><alpha=#00>\u00AD<alpha=#FF>", 600);
  harness.Layout();
  const auto commands = harness.Draw();
  std::vector<DrawKind> kinds;
  for (const auto& command : commands) kinds.push_back(command.kind);
  // The sprite, the red amount, the blank and the struck word, its line; the hidden hyphen shows nothing.
  ASSERT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Picture, DrawKind::Text, DrawKind::Text, DrawKind::Text,
                                           DrawKind::SolidRect}));
  const auto& sprite = commands[0];
  ASSERT_NE(sprite.picture, nullptr);
  EXPECT_EQ(sprite.picture->Location(), "ui/Glyphs.png");
  // Sprites count from zero along the sheet: number 1 is the second 64 pixel cell, starting at x =
  // 64.
  EXPECT_EQ(sprite.pictureCell, (Rect{64, 0, 64, 64}));
  EXPECT_EQ(commands[1].text, "-250");
  EXPECT_EQ(commands[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(commands[3].text, "old");
  EXPECT_EQ(commands[3].color, (Color{0.1f, 0.1f, 0.1f, 1}));
  // Left to right on one line, at the top of the rectangle (pixels from the top left: 500 - 450).
  EXPECT_NEAR(sprite.rect.x, 50, 0.5f);
  EXPECT_LT(sprite.rect.x + sprite.rect.width, commands[1].rect.x + 1);
  EXPECT_NEAR(commands[1].rect.y, 50, 0.5f);
  const auto& strike = commands[4];
  // The strike is a thin rectangle tied to its word: same left edge and width, with its top
  // strictly inside the word's height.
  EXPECT_NEAR(strike.rect.x, commands[3].rect.x, 0.01f);
  EXPECT_NEAR(strike.rect.width, commands[3].rect.width, 0.01f);
  EXPECT_GT(strike.rect.y, commands[3].rect.y);
  EXPECT_LT(strike.rect.y, commands[3].rect.y + commands[3].rect.height);
}

TEST_F(RichTextLabelTest, WrapsAtSoftHyphensAndGrowsAsHighAsItsLines) {
  const auto label = Label("Unbe\u00ADliev\u00ADably <size=60>long</size> words", 180);
  harness.Layout();
  const auto block = label->Layout(180);
  ASSERT_GE(block.lines.size(), 3u);
  // A soft hyphen is invisible until a line breaks at it; then the line ends in a real hyphen.
  EXPECT_EQ(block.lines[0].pieces.back().text.back(), '-');
  // The preferred height is that of the text wrapped at the label's current width, here the same
  // 180 that was passed to the layout.
  EXPECT_FLOAT_EQ(label->PreferredHeight(), block.height);
  // The line with the larger size is the higher one.
  float highest = 0;
  for (const auto& line : block.lines) highest = std::max(highest, line.height);
  EXPECT_GT(highest, block.lines[0].height);
  // The label starts at x = 50 and is 180 wide; the extra 1 allows for rounding.
  for (const auto& command : harness.Draw()) EXPECT_LE(command.rect.x + command.rect.width, 50 + 180 + 1) << command.text;
}

}  // namespace
}  // namespace platform
