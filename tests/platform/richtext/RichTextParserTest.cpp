/*
 * Feeds marked-up strings to the parser and compares the complete list of runs, so that text,
 * style, sprite index and the borders between runs all count. Small helpers build the expected
 * styles and can be nested to combine them. Further tests hold the parser to leaving malformed
 * tags as plain text, to showing escaped text exactly as it was written, and to stripping markup
 * for plain output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/richtext/RichTextParser.h"

namespace platform {
namespace {

RichTextStyle Colored(float r, float g, float b) {
  RichTextStyle style;
  style.color = Color{r, g, b};
  return style;
}

// Takes a style by value and returns it changed, so helpers combine: Struck(Colored(1, 0, 0)) is
// red and struck through.
RichTextStyle Struck(RichTextStyle style = {}) {
  style.strike = true;
  return style;
}

// Leaves sizePercent at its default, so it also describes a fixed size inside a share: the inner
// 30 of <size=50%><size=30> replaces the half.
RichTextStyle Sized(int size, RichTextStyle style = {}) {
  style.size = size;
  return style;
}

// The share is kept beside the size it applies to and is not worked out here: Scaled(50, 40) is
// half of a fixed 40, while size 0 stands for the text's own size.
RichTextStyle Scaled(int percent, int size = 0) {
  RichTextStyle style;
  style.size = size;
  style.sizePercent = percent;
  return style;
}

RichTextStyle WithFont(std::string font, std::string material, RichTextStyle style = {}) {
  style.font = std::move(font);
  style.material = std::move(material);
  return style;
}

RichTextStyle Bold(RichTextStyle style = {}) {
  style.bold = true;
  return style;
}

// This alpha belongs to the style and is separate from the colour's own: the alpha tag sets this
// one, an eight-digit colour the other.
RichTextStyle Faded(float alpha) {
  RichTextStyle style;
  style.alpha = alpha;
  return style;
}

RichTextRun Text(std::string text, RichTextStyle style = {}) { return {std::move(text), std::move(style), RichTextRun::NoSprite}; }
// A sprite run has empty text and is told apart by its index. Index 0 is a valid sprite, so text
// runs carry NoSprite instead of zero.
RichTextRun Sprite(int index, RichTextStyle style = {}) { return {"", std::move(style), index}; }

TEST(RichTextParserTest, TagsBecomeStyledRuns) {
  struct Case {
    std::string text;
    std::vector<RichTextRun> runs;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"plain", {Text("plain")}},
      {"<sprite=1>100", {Sprite(1), Text("100")}},
      {"a<sprite=23><sprite=0>", {Text("a"), Sprite(23), Sprite(0)}},
      {"<color=#FF0000>-5</color> left", {Text("-5", Colored(1, 0, 0)), Text(" left")}},
      {"<color=#00ff00>a<color=#0000FF>b</color>c</color>",
       {Text("a", Colored(0, 1, 0)), Text("b", Colored(0, 0, 1)), Text("c", Colored(0, 1, 0))}},
      {"<s>old</s> new", {Text("old", Struck()), Text(" new")}},
      {"<font=\"DejaVu Serif\">x</font>", {Text("x", WithFont("DejaVu Serif", ""))}},
      {"<font=\"DejaVu Sans Bold\" material=\"Outline\">x</font>", {Text("x", WithFont("DejaVu Sans Bold", "Outline"))}},
      {"<size=40>big</size>", {Text("big", Sized(40))}},
      // A share of the size around it: the text's own, a fixed one, or another share.
      {"a\n<size=75%>b</size>c", {Text("a\n"), Text("b", Scaled(75)), Text("c")}},
      {"<size=40><size=50%>x</size>y</size>", {Text("x", Scaled(50, 40)), Text("y", Sized(40))}},
      {"<size=50%><size=50%>x</size></size>", {Text("x", Scaled(25))}},
      {"<size=50%><size=30>x</size></size>", {Text("x", Sized(30))}},
      // Each kind closes on its own stack: font is closed before size although opened first.
      {"<font=\"F\"><size=33>abc</font>d</size>e",
       {Text("abc", Sized(33, WithFont("F", ""))), Text("d", Sized(33)), Text("e")}},
      {"<color=#FF0000><s>x</color>y</s>", {Text("x", Struck(Colored(1, 0, 0))), Text("y", Struck())}},
      {"a<alpha=#00>\u00AD<alpha=#FF>b", {Text("a"), Text("\u00AD", Faded(0)), Text("b")}},
      {"<color=#FF000080>half</color>", {Text("half", [] {
         RichTextStyle style;
         // The last two digits are the colour's alpha: hexadecimal 80 is 128, and 128 / 255 is
         // about 0.5.
         style.color = Color{1, 0, 0, 128 / 255.0f};
         return style;
       }())}},
      {"<b>Age: 3</b>\nWas born.", {Text("Age: 3", Bold()), Text("\nWas born.")}},
      {"<b>a<b>b</b>c</b>d", {Text("abc", Bold()), Text("d")}},
      {"<b><s>x</b>y</s>", {Text("x", Bold(Struck())), Text("y", Struck())}},
      // Small letters from the tag on, to its close or the end; tags and other characters as written.
      {"Needs: <lowercase>Cooking <sprite=3>2, Required Tenure", {Text("Needs: cooking "), Sprite(3), Text("2, required tenure")}},
      {"<lowercase>AbZ</lowercase>Q", {Text("abzQ")}},
      {"<lowercase>\u0401\u0416\u0418\u0429\u042F \u00C9", {Text("\u0451\u0436\u0438\u0449\u044F \u00C9")}},
      // Closing what is not open is dropped.
      {"a</color></s></font></size></b></lowercase>b", {Text("ab")}},
  };
  for (const auto& c : cases) EXPECT_EQ(RichTextParser::Parse(c.text), c.runs) << c.text;
}

TEST(RichTextParserTest, UnknownAndMalformedTagsStayText) {
  const std::vector<std::string> texts = {
      "<i>italic</i>", "1 < 2 > 0",        "<sprite=x>",         "<sprite=-1>", "<color=red>",
      "<color=#12345>", "<size=0>",         "<size=abc>",         "<size=%>",    "<size=0%>",
      "<size=-5%>",    "<size=5%%>",         "<font=F>",    "<font=\"F\" weight=\"9\">",
      "<alpha=#0>",    "a <3",             "<>",                 "<s >",
  };
  for (const auto& text : texts) {
    const auto runs = RichTextParser::Parse(text);
    // Needed before runs[0] is read. It also shows that a rejected tag does not split the text
    // around it.
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0], Text(text)) << text;
  }
  // Only the first "<" is literal: the parser gives up on that one character and still finds the
  // real tag right behind it.
  EXPECT_EQ(RichTextParser::Parse("<<s>x</s>"), (std::vector<RichTextRun>{Text("<"), Text("x", Struck())}));
}

// A player's text goes into rich text escaped: whatever it holds, it shows exactly as written.
TEST(RichTextParserTest, EscapedTextShowsAsWrittenWhateverItHolds) {
  // Text that looks like the escape itself is the hard case: "<lt>" becomes "<lt>lt>", which
  // parses back to "<" followed by "lt>". The last entry puts two-byte UTF-8 letters on both sides
  // of the bracket.
  const std::vector<std::string> texts = {
      "Ann",      "<color=#FF0000>Red</color>", "<sprite=1>", "a<b", "<lt>", "<<lt>>", "</s><s>", "<", "<size=90>",
      "\xD0\x90<\xD0\x91",
  };
  for (const auto& text : texts) {
    const auto runs = RichTextParser::Parse(RichTextParser::Escape(text));
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0], Text(text)) << text;
  }
  EXPECT_EQ(RichTextParser::Escape("plain name"), "plain name") << "nothing to escape leaves the text as it is";
  EXPECT_EQ(RichTextParser::Escape("a<b"), "a<lt>b");
  // The escape is replaced within the current style, so the bracket and the "3" form one red run.
  EXPECT_EQ(RichTextParser::Parse("<color=#FF0000><lt>3</color>"), (std::vector<RichTextRun>{Text("<3", Colored(1, 0, 0))}));
}

TEST(RichTextParserTest, PlainTextDropsTagsAndSprites) {
  // The <i> stays because it is no known tag and therefore counts as text. The sprite leaves
  // nothing behind, not even a blank.
  EXPECT_EQ(RichTextParser::PlainText("<sprite=1><color=#FFD700>250</color> <s>x</s><i>"), "250 x<i>");
}

}  // namespace
}  // namespace platform
