/*
 * Checks line breaking, piece positions and line heights with made-up metrics, so that each
 * expected number can be worked out by hand and no font is needed. The metrics give every
 * character one fixed width, and Lines flattens a laid-out block into strings for the table of
 * wrapping cases. The later tests look at the pieces themselves for style, offset and height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/richtext/RichTextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

// Every code point and sprite is 10 wide (a sized style: half its size), lines twice as high.
class MonospacedMetrics final : public IRichTextMetrics {
 public:
  // All other measures derive from this one. An unsized style gives advance 10, height 20 and
  // ascent 15; size 40 gives 20, 40 and 30. Percentages and bold have no effect here.
  static float Advance(const RichTextStyle& style) { return style.size > 0 ? static_cast<float>(style.size) / 2 : 10; }
  float Width(const RichTextStyle& style, std::string_view text) override {
    // Counts code points, not bytes: the non-breaking hyphen takes three bytes in UTF-8 but must
    // be 10 wide like any letter.
    return Advance(style) * static_cast<float>(Utf8::CountCodePoints(text));
  }
  float LineHeight(const RichTextStyle& style) override { return Advance(style) * 2; }
  float Ascent(const RichTextStyle& style) override { return Advance(style) * 1.5f; }
  float SpriteSize(const RichTextStyle& style) override { return Advance(style); }
};

// Each line's text as drawn, a sprite as [N].
std::vector<std::string> Lines(const RichTextBlock& block) {
  std::vector<std::string> lines;
  for (const auto& line : block.lines) {
    std::string text;
    // A line without pieces becomes an empty string, which is how the blank line in "a\nb\n\nc"
    // shows up in the expected list.
    for (const auto& piece : line.pieces) text += piece.IsSprite() ? "[" + std::to_string(piece.sprite) + "]" : piece.text;
    lines.push_back(text);
  }
  return lines;
}

TEST(RichTextLayoutTest, WrapsAtBlanksAndSoftHyphensNeverAtNonBreakingHyphens) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Width 0 means no wrapping, and a line may fill its width exactly: "one two" is 7 * 10 = 70 and
  // fits in 70. Blanks at a break vanish, while leading ones stay. A shown hyphen needs room too:
  // "unbreak-" takes 80 of 90, as the whole word would take 110. A change of style inside a word
  // is no place to break, so "reddish" stays whole.
  const std::vector<Case> cases = {
      {"", 100, {""}},
      {"one two three", 0, {"one two three"}},
      {"one two three", 70, {"one two", "three"}},
      {"one  two", 35, {"one", "two"}},
      {"  indented", 200, {"  indented"}},
      {"a\nb\n\nc", 100, {"a", "b", "", "c"}},
      // A soft hyphen shows only where the line breaks.
      {"extra\u00ADordinary", 200, {"extraordinary"}},
      {"extra\u00ADordinary", 80, {"extra-", "ordinary"}},
      {"un\u00ADbreak\u00ADable", 90, {"unbreak-", "able"}},
      // Never at a non-breaking hyphen: the word is cut only because it is wider than a line.
      {"well\u2011known fact", 110, {"well\u2011known", "fact"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},
      {"<sprite=1>250 money", 60, {"[1]250", "money"}},
      {"<color=#FF0000>red</color>dish tone", 80, {"reddish", "tone"}},
  };
  MonospacedMetrics metrics;
  for (const auto& c : cases) EXPECT_EQ(Lines(RichTextLayout::Layout(c.text, c.width, metrics)), c.lines) << c.text;
}

TEST(RichTextLayoutTest, TheHiddenHyphenBreaksUnseenAndTheHiddenSpaceHoldsTheLine) {
  MonospacedMetrics metrics;
  // The drawn hyphen takes the style of the soft hyphen it stands for, so alpha 00 around that
  // character alone hides it while the break still happens.
  const auto hyphenated = RichTextLayout::Layout("extra<alpha=#00>\u00AD<alpha=#FF>ordinary", 80, metrics);
  ASSERT_EQ(hyphenated.lines.size(), 2u);
  const auto& hyphen = hyphenated.lines[0].pieces.back();
  EXPECT_EQ(hyphen.text, "-");
  EXPECT_EQ(hyphen.style.alpha, 0);
  // An invisible non-breaking hyphen acts as a space that cannot break: "ten", the hyphen and
  // "years" take 90 of 100, and adding " old" would need 130.
  const auto held = RichTextLayout::Layout("ten<alpha=#00>\u2011<alpha=#FF>years old", 100, metrics);
  EXPECT_EQ(Lines(held), (std::vector<std::string>{"ten\u2011years", "old"}));
}

TEST(RichTextLayoutTest, PiecesKeepTheirStylesAndPlaces) {
  MonospacedMetrics metrics;
  // The sprite covers 0 to 10, "3" 10 to 20, the blank 20 to 30 and "AP" 30 to 50. The blank is a
  // piece of its own because its style differs from both neighbours.
  const auto block = RichTextLayout::Layout("<sprite=2><color=#0000FF>3</color> <s>AP</s>", 0, metrics);
  ASSERT_EQ(block.lines.size(), 1u);
  const auto& pieces = block.lines[0].pieces;
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].sprite, 2);
  EXPECT_EQ(pieces[1].text, "3");
  EXPECT_EQ(pieces[1].style.color, (Color{0, 0, 1}));
  EXPECT_EQ(pieces[1].x, 10);
  EXPECT_EQ(pieces[2].text, " ");
  EXPECT_EQ(pieces[3].text, "AP");
  EXPECT_TRUE(pieces[3].style.strike);
  EXPECT_EQ(pieces[3].x, 30);
  EXPECT_EQ(block.width, 50);
}

TEST(RichTextLayoutTest, LinesAreAsHighAsTheirLargestStyle) {
  MonospacedMetrics metrics;
  // Size 40 doubles the advance to 20, so the first line is 40 high with ascent 30 although "a"
  // needs only 20. The second line starts at 40 and adds its own 20, 60 in all.
  const auto block = RichTextLayout::Layout("a <size=40>B</size>\nc", 0, metrics);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0].height, 40);
  EXPECT_EQ(block.lines[0].ascent, 30);
  EXPECT_EQ(block.lines[1].top, 40);
  EXPECT_EQ(block.lines[1].height, 20);
  EXPECT_EQ(block.height, 60);
  // At 70 the text wraps into two lines of 20; at 1000 it stays on one.
  EXPECT_EQ(RichTextLayout::PreferredHeight("one two three", 70, metrics), 40);
  EXPECT_EQ(RichTextLayout::PreferredHeight("one two three", 1000, metrics), 20);
}

}  // namespace
}  // namespace platform
