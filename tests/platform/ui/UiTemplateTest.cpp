/*
 * Reads UI templates from JSON and checks how references bind, how parts are merged and how
 * mistakes are reported. A template becomes a prototype tree, with each path in it resolved to a
 * component, and instantiating the prototype gives a copy whose references point within the copy.
 * Mistakes fall into two groups: unknown fields and unresolved optional references are logged and
 * the load goes on, while bad values, missing required references and faulty parts throw a
 * FormatException. The nested tests write their part files to a temporary data folder first, since
 * a part is looked up by its location there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using UiTemplateTest = testing::UiTest;

// The path is spliced into the JSON text unescaped, so it must not contain quotes or backslashes.
// The reference sits on the root and starts there, which makes "Viewport/Content" the one that
// resolves.
nlohmann::json ScrollTemplate(const std::string& contentPath) {
  return nlohmann::json::parse(R"({"name": "Scroll", "components": [
      {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"kind": "ScrollRect", "fields": {"content": ")" + contentPath + R"(", "vertical": true}}],
    "children": [{"name": "Viewport", "components": [{"kind": "RectTransform"}, {"kind": "RectMask"}],
                  "children": [{"name": "Content", "components": [{"kind": "RectTransform"}]}]}]})");
}

TEST_F(UiTemplateTest, ReferencesArePathsBoundOnReadAndMovedOntoEachCopy) {
  const auto prototype = TemplateReader::Read(ScrollTemplate("Viewport/Content"), "scroll.json");
  const auto scroll = prototype->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content.Get()->GetSceneObject()->Name(), "Content");
  const auto copy = SceneObject::Instantiate(*prototype, canvasObject);
  const auto copied = copy->GetComponent<ScrollRect>();
  // The copy's reference is found by position in its own tree. Had the pointer merely been copied,
  // scrolling the copy would move the prototype's content.
  EXPECT_EQ(copied->content.Get()->GetSceneObject(), copy->Children()[0]->Children()[0]) << "the copy's own content";
  EXPECT_NE(copied->content.Get(), scroll->content.Get());
}

TEST_F(UiTemplateTest, ALaterComponentOfAKindIsNamedByItsPlaceAfterAHash) {
  LogCapture log;
  const auto tree = nlohmann::json::parse(R"({"name": "Button", "components": [{"kind": "RectTransform"},
      {"kind": "Image", "fields": {"color": "#FF0000"}}, {"kind": "Image", "fields": {"color": "#00FF00"}},
      {"kind": "Button", "fields": {"targetGraphic": ".#1"}}],
    "children": [{"name": "Icon", "components": [{"kind": "Button", "fields": {"targetGraphic": ".#5"}}]}]})");
  // Icon's reference is broken on purpose. Its "." means the root of the template and not Icon
  // itself, and place 5 would need six images there.
  const auto prototype = TemplateReader::Read(tree, "button.json");
  // Places count from zero and only among components that fit the field. Image 1 is therefore the
  // green one; counted over all components, place 1 would be the red image behind the
  // RectTransform.
  EXPECT_EQ(prototype->GetComponent<Button>()->targetGraphic.Get()->color, (Color{0, 1, 0, 1}));
  const auto copy = SceneObject::Instantiate(*prototype, canvasObject);
  const auto copied = copy->GetComponent<Button>()->targetGraphic.Get();
  EXPECT_EQ(copied, copy->GetComponents<Image>()[1]) << "the copy's own second image";
  // Writing gives the short form back, so the place after the hash survives a round trip through
  // JSON.
  nlohmann::json written;
  to_json(written, copy->GetComponent<Button>()->targetGraphic);
  EXPECT_EQ(written, ".#1");
  // The root has two images, not six.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("which has no component"), std::string::npos) << log.Errors()[0];
}

TEST_F(UiTemplateTest, AMissingRequiredReferenceFailsTheLoadNamingTheFileAndTheField) {
  for (const std::string path : {"Viewport/Missing", ""}) {
    try {
      TemplateReader::Read(ScrollTemplate(path), "screens/broken.json");
      // FAIL returns from the test at once, so the checks further down run only if both loads
      // threw.
      FAIL() << "the load must fail for '" << path << "'";
    } catch (const FormatException& error) {
      const std::string message = error.what();
      // The message has to lead a template author to the spot, so file, field and object name are
      // each looked for separately.
      EXPECT_NE(message.find("screens/broken.json"), std::string::npos) << message;
      EXPECT_NE(message.find("'content'"), std::string::npos) << message;
      EXPECT_NE(message.find("Scroll"), std::string::npos) << message;
    }
  }
  // An optional reference that leads nowhere is only logged.
  LogCapture log;
  const auto tree = nlohmann::json::parse(R"({"name": "Button", "components": [{"kind": "RectTransform"},
      {"kind": "Button", "fields": {"targetGraphic": "Nowhere"}}]})");
  EXPECT_NO_THROW(TemplateReader::Read(tree, "button.json"));
  // One error also shows that the failed loads above are not counted: the capture starts after
  // them.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("button.json"), std::string::npos);
}

TEST_F(UiTemplateTest, UnknownFieldsAndBadValuesAreReportedWithTheFile) {
  LogCapture log;
  const auto tree = nlohmann::json::parse(R"({"name": "Label", "components": [
      {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "sizeDellta": [5, 5]}},
      {"kind": "Text", "fields": {"text": "Hello", "alignment": "MiddleCenter", "fontStyle": "Bold", "colour": "#FF0000"}}]})");
  const auto label = TemplateReader::Read(tree, "label.json");
  const auto errors = log.Errors();
  // Errors come in the order of the components, the RectTransform's before the Text's. The size is
  // asserted first because both entries are indexed below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("sizeDellta"), std::string::npos);
  EXPECT_NE(errors[0].find("label.json"), std::string::npos);
  EXPECT_NE(errors[1].find("colour"), std::string::npos);
  const auto text = label->GetComponent<Text>();
  // The fields next to an unknown one are still applied; a misspelling costs only its own value.
  EXPECT_EQ(text->GetText(), "Hello");
  EXPECT_EQ(text->alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(text->fontStyle, FontStyle::Bold);

  const auto badAlignment = nlohmann::json::parse(R"({"name": "Label", "components": [
      {"kind": "Text", "fields": {"alignment": "Centre"}}]})");
  // A known field with a value that cannot be read ends the load, unlike an unknown field name.
  EXPECT_THROW(TemplateReader::Read(badAlignment, "label.json"), FormatException);
  const auto badColour = nlohmann::json::parse(R"({"name": "Box", "components": [
      {"kind": "Image", "fields": {"color": "#GG0000"}}]})");
  EXPECT_THROW(TemplateReader::Read(badColour, "box.json"), FormatException);
}

TEST_F(UiTemplateTest, TheSampleScreenLaysOutForAnyWindowAndAnswersTapsAndDrags) {
  const auto screen = harness.LoadFile(std::string(LIFESIM_DATA_DIR) + "/resources/templates/ui/SampleScreen.json");
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{1920, 1080}}) {
    // The same loaded screen is resized each time, so its layout has to follow the window without
    // a reload. The last size, 1920 x 1080, stays in force for the taps and drags after the loop.
    harness.SetScreenSize(width, height);
    // The footer's two buttons share its width and stay inside the screen.
    const Vector2 back = harness.CenterOf("SampleScreen/Footer/Back");
    const Vector2 end = harness.CenterOf("SampleScreen/Footer/EndTurn");
    EXPECT_LT(back.x, end.x);
    EXPECT_NEAR(back.y, end.y, 0.01f);
    EXPECT_GT(end.x, 0);
    EXPECT_LT(end.x, static_cast<float>(width));
    EXPECT_GT(back.y, 0);
  }
  int ended = 0;
  harness.Find("SampleScreen/Footer/EndTurn")->GetComponent<Button>()->OnClick().AddListener([&] { ++ended; });
  // The tap is aimed at the label, a child of the button, and still has to arrive as one click on
  // the button.
  harness.Tap("SampleScreen/Footer/EndTurn/Label");
  EXPECT_EQ(ended, 1);

  const auto scroll = harness.Find("SampleScreen/List")->GetComponent<ScrollRect>();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // Dragging upwards moves towards the end of the list, and the position runs from 1 at the top to
  // 0 at the bottom, so it must fall.
  harness.Drag("SampleScreen/List", {0, 300}, 6);
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);

  const auto commands = harness.Draw();
  EXPECT_GT(commands.size(), 30u);
  bool sawTitle = false;
  for (const auto& command : commands) sawTitle = sawTitle || command.text == "Life at 24";
  EXPECT_TRUE(sawTitle);
  (void)screen;
}

// A data folder of parts: a button whose frame is its graphic, a list of one row that is a button, and two
// parts that nest each other.
class NestedTemplateTest : public UiTemplateTest {
 protected:
  NestedTemplateTest() {
    // The second folder is the data folder; parts are read from "resources" below it, which is
    // where Write puts them.
    engine.Application().SetFolders({folder.Path(), folder.Path() / "data"});
    Write("parts/Button.json", R"({"name": "Button", "components": [
        {"kind": "RectTransform", "fields": {"sizeDelta": [300, 100]}}, {"kind": "Image", "fields": {"color": "#112233"}},
        {"kind": "Button", "fields": {"targetGraphic": "Frame"}}],
      "children": [{"name": "Frame", "components": [{"kind": "RectTransform"}, {"kind": "Image"}], "children": [
        {"name": "Label", "components": [{"kind": "RectTransform"}, {"kind": "Text", "fields": {"text": "Press", "fontSize": 40}}]}]}]})");
    Write("parts/List.json", R"({"name": "List", "components": [{"kind": "RectTransform"},
        {"kind": "ScrollRect", "fields": {"content": "Viewport/Content", "vertical": true}}],
      "children": [{"name": "Viewport", "components": [{"kind": "RectTransform"}], "children": [
        {"name": "Content", "components": [{"kind": "RectTransform"}], "children": [
          {"name": "Row", "template": "parts/Button.json"}]}]}]})");
    Write("parts/A.json", R"({"name": "A", "children": [{"name": "B", "template": "parts/B.json"}]})");
    // B names A with a leading "./", so the loop between the two closes through a different
    // spelling of the same location.
    Write("parts/B.json", R"({"name": "B", "children": [{"name": "A", "template": "./parts/A.json"}]})");
  }

  // The location is given as a template would write it, relative to the resources folder. The
  // stream is a temporary that closes at the end of its statement, so the file is complete before
  // a test reads it.
  void Write(const std::string& location, const std::string& text) const {
    const auto file = folder.Path() / "data/resources" / location;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // A path that leads nowhere is reported here together with its text, but the test goes on and
  // gets null. That is why results such as play, quit and items are asserted before they are used.
  static std::shared_ptr<SceneObject> Child(const std::shared_ptr<SceneObject>& from, std::string_view path) {
    const auto found = SceneObjectPath::Find(from, path);
    EXPECT_TRUE(found) << path;
    return found;
  }

  testsupport::TempFolder folder;
};

TEST_F(NestedTemplateTest, APartIsItsFileWithTheDifferencesTheObjectWrites) {
  LogCapture log;
  // Play changes its part in each permitted way: fields of existing components, an extra
  // component, a child deep inside and a new child. Quit uses the same file and only switches
  // itself off, so it shows that Play's changes do not leak into the part.
  const auto menu = TemplateReader::Read(nlohmann::json::parse(R"({"name": "Menu",
      "components": [{"kind": "RectTransform"}, {"kind": "ScrollRect", "fields": {"content": "Play/Frame/Label"}}],
      "children": [
        {"name": "Play", "template": "parts/Button.json", "components": [
            {"kind": "RectTransform", "fields": {"anchoredPosition": [0, 200]}},
            {"kind": "Image", "fields": {"color": "#FF0000"}}, {"kind": "CanvasGroup", "fields": {"alpha": 0.5}}],
          "children": [{"name": "Frame/Label", "components": [{"kind": "Text", "fields": {"text": "Play"}}]},
                       {"name": "Badge", "components": [{"kind": "RectTransform"}]}]},
        {"name": "Quit", "template": "parts/Button.json", "active": false}]})"),
                                         "menu.json");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  const auto play = Child(menu, "Play");
  const auto quit = Child(menu, "Quit");
  ASSERT_TRUE(play && quit);
  // Components of a kind the part has take the written fields and keep the rest; others are added.
  EXPECT_EQ(play->GetComponents<RectTransform>().size(), 1u);
  EXPECT_EQ(play->GetComponents<Image>().size(), 1u);
  // The size comes from the part's file and the position from the menu: fields are merged one at a
  // time within a component, rather than the component being replaced.
  EXPECT_EQ(play->GetComponent<RectTransform>()->sizeDelta, (Vector2{300, 100}));
  EXPECT_EQ(play->GetComponent<RectTransform>()->anchoredPosition, (Vector2{0, 200}));
  EXPECT_EQ(play->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(play->GetComponent<CanvasGroup>()->alpha, 0.5f);
  // The part's own colour #112233 is still in place: hexadecimal 33 is 51, and 51 / 255 = 0.2.
  EXPECT_NEAR(quit->GetComponent<Image>()->color.b, 0x33 / 255.0f, 1e-4f);
  EXPECT_FALSE(quit->ActiveSelf());
  // A child named by its path is laid over; a new name is added after the part's children.
  EXPECT_EQ(Child(play, "Frame/Label")->GetComponent<Text>()->GetText(), "Play");
  EXPECT_EQ(Child(play, "Frame/Label")->GetComponent<Text>()->fontSize, 40);
  EXPECT_EQ(Child(quit, "Frame/Label")->GetComponent<Text>()->GetText(), "Press");
  // Frame and Badge. The entry "Frame/Label" was matched to an object the part already has and
  // created nothing.
  ASSERT_EQ(play->Children().size(), 2u);
  EXPECT_EQ(play->Children()[1]->Name(), "Badge");
  // Each use binds the part's own paths within itself; the outer path reaches into a part.
  EXPECT_EQ(play->GetComponent<Button>()->targetGraphic.Get()->GetSceneObject(), Child(play, "Frame"));
  EXPECT_EQ(quit->GetComponent<Button>()->targetGraphic.Get()->GetSceneObject(), Child(quit, "Frame"));
  // The menu's reference points at an object that exists only once the part has been read, so the
  // outer paths have to be bound after the parts are in place.
  EXPECT_EQ(menu->GetComponent<ScrollRect>()->content.Get()->GetSceneObject(), Child(play, "Frame/Label"));
  // And copies of the whole keep every one of them inside the copy.
  const auto copy = SceneObject::Instantiate(*menu, canvasObject);
  // Both kinds of reference are followed in the copy: one written inside the part and one written
  // by the menu around it.
  EXPECT_EQ(Child(copy, "Quit")->GetComponent<Button>()->targetGraphic.Get()->GetSceneObject(), Child(copy, "Quit/Frame"));
  EXPECT_EQ(copy->GetComponent<ScrollRect>()->content.Get()->GetSceneObject(), Child(copy, "Play/Frame/Label"));
}

TEST_F(NestedTemplateTest, PartsNestPartsAndAnOverrideReachesThroughThem) {
  // Three templates take part: the screen uses the list, and the list uses the button for its row.
  // The screen reaches through both with one path, without either part's file naming it. The row's
  // graphic is also replaced, moving from the button's frame to its label.
  const auto screen = TemplateReader::Read(nlohmann::json::parse(R"({"name": "Screen", "children": [
      {"name": "Body", "children": [{"name": "Items", "template": "parts/List.json", "children": [
          {"name": "Viewport/Content/Row/Frame/Label", "components": [{"kind": "Text", "fields": {"text": "First"}}]},
          {"name": "Viewport/Content/Row", "components": [{"kind": "Button", "fields": {"targetGraphic": "Body/Items/Viewport/Content/Row/Frame/Label"}}]}]}]}]})"),
                                           "screen.json");
  const auto items = Child(screen, "Body/Items");
  ASSERT_TRUE(items);
  // The list's own reference still starts at the list, although the list now sits two levels down
  // in the screen.
  EXPECT_EQ(items->GetComponent<ScrollRect>()->content.Get()->GetSceneObject(), Child(items, "Viewport/Content"));
  EXPECT_EQ(Child(items, "Viewport/Content/Row/Frame/Label")->GetComponent<Text>()->GetText(), "First");
  // A path written over a part's field leads from the root of the template that writes it.
  const auto label = Child(items, "Viewport/Content/Row/Frame/Label");
  // This is why the written path begins with Body/Items. The part's own "Frame", in contrast, was
  // resolved from the button.
  EXPECT_EQ(Child(items, "Viewport/Content/Row")->GetComponent<Button>()->targetGraphic.Get(), label->GetComponent<Text>());
}

TEST_F(NestedTemplateTest, MissingSelfNestingAndMisplacedPartsFailTheLoadNamingTheFile) {
  struct Case {
    const char* tree;
    // Text that the error message must contain: the faulty part's location or the name of the
    // object concerned.
    const char* named;
  };
  // In order: a loop entered from a child, a loop entered from the root, a file that does not
  // exist, and a location that leaves the resources folder. Then come a child path that the part
  // does not have, a part laid over an object that the part already contains, and a template that
  // is not a string. The child path fails because it has a slash; a plain new name, such as Badge
  // above, would be added as a child.
  const Case cases[] = {
      {R"({"name": "Root", "children": [{"name": "Cycle", "template": "parts/A.json"}]})", "parts/A.json"},
      {R"({"name": "Root", "template": "parts/B.json"})", "parts/B.json"},
      {R"({"name": "Root", "children": [{"name": "Gone", "template": "parts/Missing.json"}]})", "parts/Missing.json"},
      {R"({"name": "Root", "children": [{"name": "Out", "template": "../outside.json"}]})", "../outside.json"},
      {R"({"name": "Root", "template": "parts/Button.json", "children": [
          {"name": "Frame/Nothing", "components": [{"kind": "Text"}]}]})", "Frame/Nothing"},
      {R"({"name": "Root", "template": "parts/Button.json", "children": [
          {"name": "Frame", "template": "parts/Button.json"}]})", "Frame"},
      {R"({"name": "Root", "template": 7})", "Root"},
  };
  for (const Case& test : cases) {
    try {
      TemplateReader::Read(nlohmann::json::parse(test.tree), "screens/outer.json");
      // Records the failure without leaving the loop, so the remaining cases are still tried.
      ADD_FAILURE() << "the load must fail: " << test.tree;
    } catch (const FormatException& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(test.named), std::string::npos) << message;
      EXPECT_NE(message.find(".json"), std::string::npos) << message;
    }
  }
}

TEST_F(NestedTemplateTest, AFieldAPartGetsWrongIsPlacedAtItsLineInThePartsOwnFile) {
  // Line breaks are written out so that the bad colour is known to stand on the third line of the
  // file.
  Write("parts/BadColour.json", "{\"name\": \"Swatch\",\n"
                                "  \"components\": [\n"
                                "    {\"kind\": \"Image\", \"fields\": {\"color\": \"#GG0000\"}}]}");
  Write("parts/Holder.json", R"({"name": "Holder", "children": [{"name": "Swatch", "template": "parts/BadColour.json"}]})");
  // The same mistake is reached directly and through a second part, so the place reported must not
  // depend on how deep the part is nested.
  for (const char* tree : {R"({"name": "Root", "children": [{"name": "Swatch", "template": "parts/BadColour.json"}]})",
                           R"({"name": "Root", "template": "parts/Holder.json"})"}) {
    try {
      TemplateReader::Read(nlohmann::json::parse(tree), "screens/outer.json");
      ADD_FAILURE() << "the load must fail: " << tree;
    } catch (const FormatException& error) {
      const std::string message = error.what();
      // File name and line number together, as the author of the part needs them. The template
      // that merely uses the part must not be named, since nothing in it is wrong.
      EXPECT_NE(message.find("BadColour.json:3:"), std::string::npos) << message;
      EXPECT_EQ(message.find("outer.json"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace platform
