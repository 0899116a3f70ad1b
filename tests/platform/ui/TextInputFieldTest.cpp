/*
 * Drives a text field through the keyboard path and checks its text, caret, focus and visible
 * parts. The constructor loads a small form and records each announced change. The tests then
 * either let the harness select the field and type, or send text straight to TextInput, which
 * reaches whichever field holds the focus at that moment. Caret positions and the limit of five
 * count code points, not bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/richtext/RichTextParser.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/TextInput.h"
#include "platform/ui/widgets/TextInputField.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

// A canvas with a name field (text, placeholder, caret) and a button beside it, as a template.
class TextInputFieldTest : public testing::UiTest {
 protected:
  TextInputFieldTest() {
    // The field's references are paths from the root of the form, hence the leading Field. Text
    // and placeholder are not raycast targets, so a press on them lands on the field's image. The
    // button starts at x = 700, clear of the field, which ends at 610.
    harness.Load(nlohmann::json::parse(R"({"name": "Form", "components": [
      {"kind": "RectTransform"}, {"kind": "Canvas"}, {"kind": "CanvasScaler", "fields": {"uiScaleMode": "ConstantPixelSize"}},
      {"kind": "GraphicRaycaster"}
    ], "children": [
      {"name": "Field", "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [600, 80]}},
        {"kind": "Image"},
        {"kind": "TextInputField", "fields": {"textComponent": "Field/Text", "placeholder": "Field/Placeholder",
                                              "caret": "Field/Text/Caret", "characterLimit": 5, "caretBlinkRate": 1}}
      ], "children": [
        {"name": "Placeholder", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                               {"kind": "Text", "fields": {"text": "Name", "raycastTarget": false}}]},
        {"name": "Text", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                        {"kind": "Text", "fields": {"alignment": "MiddleLeft", "wrap": false, "raycastTarget": false}}],
         "children": [{"name": "Caret", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [4, 40]}}, {"kind": "Image"}]}]}
      ]},
      {"name": "Elsewhere", "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [700, 10], "sizeDelta": [100, 80]}},
        {"kind": "Image"}, {"kind": "Button"}]}
    ]})"));
    field = harness.Find("Form/Field")->GetComponent<TextInputField>();
    // Subscribed after the load, so the list holds only changes made by a test.
    field->OnValueChanged().Subscribe([this](const std::string& text) { changes.push_back(text); });
  }

  // The label's raw markup, not the field's own text; the two differ once the text contains an
  // opening angle bracket.
  std::string Shown() const { return harness.Find("Form/Field/Text")->GetComponent<Text>()->GetText(); }
  bool PlaceholderShown() const { return harness.Find("Form/Field/Placeholder")->ActiveSelf(); }
  std::shared_ptr<SceneObject> Caret() const { return harness.Find("Form/Field/Text/Caret"); }
  float CaretX() const { return Caret()->GetComponent<RectTransform>()->anchoredPosition.x; }

  std::shared_ptr<TextInputField> field;
  std::vector<std::string> changes;
};

TEST_F(TextInputFieldTest, TypingGoesInAtTheCaretAndTheEditingKeysMoveAndDeleteWholeCodePoints) {
  harness.Type("Form/Field", "Ab");
  struct Step {
    std::string typed;  // typed when not empty, else the key is pressed
    EditKey key;
    std::string text;
    std::size_t caret;
  };
  // Each step continues from the state left by the one before, so their order matters. Rows with
  // typed text ignore their key. Keys that would pass either end change nothing. The accented
  // letter is two bytes and the emoji four, yet together they move the caret from 2 to 4, and one
  // Backspace removes all four bytes of the emoji. In the last row three characters meet a text of
  // three, and two fit.
  const std::vector<Step> steps = {
      {"", EditKey::Left, "Ab", 1},
      {"x", EditKey::Left, "Axb", 2},
      {"", EditKey::Home, "Axb", 0},
      {"", EditKey::Left, "Axb", 0},
      {"", EditKey::Backspace, "Axb", 0},
      {"", EditKey::Delete, "xb", 0},
      {"", EditKey::End, "xb", 2},
      {"", EditKey::Right, "xb", 2},
      {"", EditKey::Delete, "xb", 2},
      {"\xC3\xA9\xF0\x9F\x98\x80", EditKey::Left, "xb\xC3\xA9\xF0\x9F\x98\x80", 4},
      {"", EditKey::End, "xb\xC3\xA9\xF0\x9F\x98\x80", 4},
      {"", EditKey::Backspace, "xb\xC3\xA9", 3},
      {"\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5", EditKey::End, "xb\xC3\xA9\xE6\x97\xA5\xE6\x97\xA5", 5},
  };
  for (const auto& step : steps) {
    if (!step.typed.empty())
      TextInput::Type(step.typed);
    else
      harness.Press(step.key);
    // Both printed values identify the failing row, as the loop carries no other label.
    EXPECT_EQ(field->GetText(), step.text) << ::testing::PrintToString(step.typed) << " " << static_cast<int>(step.key);
    EXPECT_EQ(field->CaretPosition(), step.caret) << ::testing::PrintToString(step.text);
  }
  EXPECT_EQ(changes.back(), field->GetText()) << "the limit of five code points let only two of the three in";
}

TEST_F(TextInputFieldTest, ControlCharactersAndMalformedTextNeverGetIn) {
  // Tab, newline, delete and the two-byte control character U+0085 are filtered out one by one;
  // the letters around them stay.
  harness.Type("Form/Field", "a\tb\n\x7F\xC2\x85");
  EXPECT_EQ(field->GetText(), "ab");
  // The first text has a lead byte without its continuation byte; the bracket after it is valid
  // alone but is dropped too. The second encodes a surrogate, which UTF-8 forbids.
  TextInput::Type("\xC3(");
  TextInput::Type("\xED\xA0\x80");
  EXPECT_EQ(field->GetText(), "ab") << "malformed UTF-8 is dropped whole";
  // The control character goes before the limit is applied: x, y, the emoji and two of the four z
  // make five. Were it counted, only one z would remain.
  field->SetText("x\x01y\xF0\x9F\x98\x80zzzz");
  EXPECT_EQ(field->GetText(), "xy\xF0\x9F\x98\x80zz") << "code set text keeps to the same rules and the limit";
  EXPECT_EQ(field->CaretPosition(), 5u);
}

TEST_F(TextInputFieldTest, OnlyTheSelectedFieldTakesTheKeyboardAndItLetsGoWhenLeft) {
  EXPECT_FALSE(TextInput::Type("a")) << "nothing is selected";
  EXPECT_EQ(TextInput::Focused(), nullptr);
  harness.Type("Form/Field", "a");
  EXPECT_TRUE(field->IsFocused());
  harness.Tap("Form/Elsewhere");
  EXPECT_FALSE(field->IsFocused()) << "a press elsewhere takes the keyboard away";
  EXPECT_FALSE(TextInput::Type("b"));
  // Selecting the field again keeps its text, and typing goes on behind it: "a" becomes "ac".
  harness.Type("Form/Field", "c");
  // Submit is reported as handled, then the field drops both the focus and the selection.
  EXPECT_TRUE(harness.Press(EditKey::Submit));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(EventSystem::Current()->CurrentSelected(), nullptr);
  harness.Type("Form/Field", "d");
  harness.Find("Form")->SetActive(false);
  EXPECT_FALSE(field->IsFocused()) << "a field that goes away lets go";
  EXPECT_FALSE(TextInput::Type("e"));
  // The form has to be active again, or the tap below would fail for that reason and not because
  // the field is not interactable.
  harness.Find("Form")->SetActive(true);
  field->SetInteractable(false);
  harness.Tap("Form/Field");
  EXPECT_FALSE(field->IsFocused()) << "a field that cannot be used takes no keyboard";
  EXPECT_EQ(field->GetText(), "acd");
  // The rejected b and e are absent: input that finds no focused field announces no change.
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ac", "acd"}));
}

TEST_F(TextInputFieldTest, ShowsTheTextAsWrittenThePlaceholderWhileEmptyAndABlinkingCaretWhileFocused) {
  EXPECT_TRUE(PlaceholderShown());
  EXPECT_FALSE(Caret()->ActiveSelf()) << "no caret without the keyboard";
  field->SetText("<s>");
  // The opening bracket is replaced by a tag that stands for it, so the label's parser finds no
  // strike-through tag in what was entered.
  EXPECT_EQ(Shown(), "<lt>s>");
  EXPECT_EQ(RichTextParser::PlainText(Shown()), "<s>") << "the player's markup is shown, not applied";
  EXPECT_FALSE(PlaceholderShown());
  field->SetText("");
  EXPECT_TRUE(PlaceholderShown());
  EXPECT_EQ(changes, (std::vector<std::string>{"<s>", ""}));
  field->SetText("");
  EXPECT_EQ(changes.size(), 2u) << "an unchanged text announces nothing";

  harness.Type("Form/Field", "W");
  EXPECT_TRUE(Caret()->ActiveSelf());
  const float afterOne = CaretX();
  TextInput::Type("WW");
  EXPECT_GT(CaretX(), afterOne) << "the caret stands after the text";
  harness.Press(EditKey::Home);
  EXPECT_FLOAT_EQ(CaretX(), 0);
  harness.Frames(36, 1.0f / 60);  // 0.6 s of a one-a-second blink
  EXPECT_FALSE(Caret()->ActiveSelf());
  // The caret is visible in the first half of each second. After about 0.6 s it is in the hidden
  // half, and 0.5 s later it is in the visible half of the next second.
  harness.Frames(30, 1.0f / 60);
  EXPECT_TRUE(Caret()->ActiveSelf());
}

}  // namespace
}  // namespace platform
