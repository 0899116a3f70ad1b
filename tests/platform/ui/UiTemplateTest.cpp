#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

using UiTemplateTest = testing::UiTest;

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
  EXPECT_EQ(copied->content.Get()->GetSceneObject(), copy->Children()[0]->Children()[0]) << "the copy's own content";
  EXPECT_NE(copied->content.Get(), scroll->content.Get());
}

TEST_F(UiTemplateTest, AMissingRequiredReferenceFailsTheLoadNamingTheFileAndTheField) {
  for (const std::string path : {"Viewport/Missing", ""}) {
    try {
      TemplateReader::Read(ScrollTemplate(path), "screens/broken.json");
      FAIL() << "the load must fail for '" << path << "'";
    } catch (const FormatException& error) {
      const std::string message = error.what();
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
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("sizeDellta"), std::string::npos);
  EXPECT_NE(errors[0].find("label.json"), std::string::npos);
  EXPECT_NE(errors[1].find("colour"), std::string::npos);
  const auto text = label->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "Hello");
  EXPECT_EQ(text->alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(text->fontStyle, FontStyle::Bold);

  const auto badAlignment = nlohmann::json::parse(R"({"name": "Label", "components": [
      {"kind": "Text", "fields": {"alignment": "Centre"}}]})");
  EXPECT_THROW(TemplateReader::Read(badAlignment, "label.json"), FormatException);
  const auto badColour = nlohmann::json::parse(R"({"name": "Box", "components": [
      {"kind": "Image", "fields": {"color": "#GG0000"}}]})");
  EXPECT_THROW(TemplateReader::Read(badColour, "box.json"), FormatException);
}

TEST_F(UiTemplateTest, TheSampleScreenLaysOutForAnyWindowAndAnswersTapsAndDrags) {
  const auto screen = harness.LoadFile(std::string(LIFESIM_DATA_DIR) + "/resources/templates/ui/SampleScreen.json");
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{1920, 1080}}) {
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
  harness.Tap("SampleScreen/Footer/EndTurn/Label");
  EXPECT_EQ(ended, 1);

  const auto scroll = harness.Find("SampleScreen/List")->GetComponent<ScrollRect>();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  harness.Drag("SampleScreen/List", {0, 300}, 6);
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);

  const auto commands = harness.Draw();
  EXPECT_GT(commands.size(), 30u);
  bool sawTitle = false;
  for (const auto& command : commands) sawTitle = sawTitle || command.text == "Life at 24";
  EXPECT_TRUE(sawTitle);
  (void)screen;
}

}  // namespace
}  // namespace platform
