/*
 * Checks what transition handlers do to a button face when it becomes normal, pressed or disabled.
 * The fixture builds the face from JSON, with the handler under test spliced in, and advances time
 * in small fixed frames. One test runs a table of handlers and states and reads the result through
 * probes, one looks at how tweens replace each other, and one drives a TransitionButton with a
 * pointer and reads the order of handler calls from a shared journal. That journal has to be
 * cleared between steps, because entries pile up in it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/transitions/MoveTargetTransition.h"
#include "framework/ui/transitions/TransitionButton.h"
#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/Text.h"
#include "tests/framework/ui/UiTestElements.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core::testing {
namespace {

using platform::SceneObject;

// Two decimals hide float noise and make colours comparable as strings; the alpha probe also
// relies on this fixed layout.
std::string Format(const platform::Color& color) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f", color.r, color.g, color.b, color.a);
  return text;
}

std::string Format(platform::Vector2 vector) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %.1f", vector.x, vector.y);
  return text;
}

// A button face: the root's own image, an icon with an image effect and a label; the handler under
// test sits on the root.
class TransitionsTest : public platform::testing::UiTest {
 protected:
  // The extra components are pasted behind existing list entries, so a non-empty argument must
  // begin with a comma. The root gets rootComponents before handlers, and the order within
  // handlers decides which one an index such as \".#1\" means.
  std::shared_ptr<SceneObject> Load(const std::string& handlers, const std::string& rootComponents = "",
                                    const std::string& labelComponents = "") {
    const auto tree = nlohmann::json::parse(R"({"name": "Face", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [300, 120]}},
        {"kind": "Image", "fields": {"color": "#333333"}})" + rootComponents + handlers + R"(],
      "children": [
        {"name": "Icon", "components": [{"kind": "RectTransform"}, {"kind": "Image", "fields": {"color": "#FFFFFF80", "picture": "ui/start.png"}},
                                        {"kind": "ImageEffect"}]},
        {"name": "Label", "components": [{"kind": "RectTransform"}, {"kind": "Text", "fields": {"fontMaterial": "Start"}})" +
                                            labelComponents + R"(]}]})");
    // The face is switched on before the layout pass, and the pass runs before the face is
    // returned, so tests can ask for its centre at once.
    const auto face = SceneObject::Instantiate(*platform::TemplateReader::Read(tree, "face.json"), canvasObject);
    face->SetActive(true);
    harness.Layout();
    return face;
  }
  // Finds the icon by its place among the children, as Label does, so the order of the children in
  // Load's JSON must stay Icon, then Label.
  static std::shared_ptr<platform::Image> Icon(const std::shared_ptr<SceneObject>& face) {
    return face->Children()[0]->GetComponent<platform::Image>();
  }
  static std::shared_ptr<platform::Text> Label(const std::shared_ptr<SceneObject>& face) {
    return face->Children()[1]->GetComponent<platform::Text>();
  }
  // Adding 0.5 rounds to the nearest frame count, since a float product just below a whole number
  // would otherwise lose a frame: 0.35 s gives 35 frames of 0.01 s.
  void Seconds(float seconds) { harness.Frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
};

TEST_F(TransitionsTest, EachHandlerEndsAtItsValueForTheStateAfterItsDuration) {
  using Probe = std::function<std::string(const std::shared_ptr<SceneObject>&)>;
  // Three channels of four characters, each followed by a space, fill 15 characters, so the rest
  // is alpha: \"1.00 1.00 1.00 0.50\" gives \"0.50\".
  const Probe alpha = [](const auto& face) { return Format(Icon(face)->color).substr(15); };
  const Probe iconColour = [](const auto& face) { return Format(Icon(face)->color); };
  const Probe faceColour = [](const auto& face) { return Format(face->template GetComponent<platform::Image>()->color); };
  const Probe labelColour = [](const auto& face) { return Format(Label(face)->color); };
  const Probe material = [](const auto& face) { return Label(face)->fontMaterial; };
  const Probe position = [](const auto& face) {
    return Format(face->Children()[0]->template GetComponent<platform::RectTransform>()->anchoredPosition);
  };
  const Probe picture = [](const auto& face) { return Icon(face)->PictureLocation(); };
  const Probe shown = [](const auto& face) { return std::string(Icon(face)->Enabled() ? "on" : "off"); };
  const Probe mode = [](const auto& face) {
    return std::to_string(static_cast<int>(face->Children()[0]->template GetComponent<platform::ImageEffect>()->effectMode));
  };
  struct Case {
    std::string handler;
    // N is normal, P pressed and D disabled.
    char state;
    Probe probe;
    std::string expected;
  };
  // This string and the next two leave both the fields object and the component open, so that a
  // case can append more fields before it closes them with two braces. The later strings are
  // complete components.
  const std::string alphaFields = R"("kind": "AlphaTransition", "fields": {"target": "Icon", "transitionDuration": 0.3)";
  const std::string colorFields = R"("kind": "ColorTransition", "fields": {"picture": "Icon", "text": "Label", "duration": 0.2, "normal": "#FF0000")";
  const std::string moveFields = R"("kind": "MoveTargetTransition", "fields": {"target": "Icon", "transitionDuration": 0.2, "normalPosition": [10, 20])";
  const std::string swap = R"({"kind": "SpriteSwapTransition", "fields": {"target": "Icon", "normal": "ui/normal.png", "pressed": "ui/pressed.png"}})";
  const std::string tint = R"({"kind": "TintTransition", "fields": {"pressed": "#0000FF", "disabled": "#00FF00"}})";
  const std::string toggle = R"({"kind": "ToggleImageTransition", "fields": {"image": "Icon", "normalState": true}})";
  const std::string effect = R"({"kind": "EffectModeTransition", "fields": {"imageEffect": "Icon", "disabledMode": "Grayscale", "pressedMode": "Nega"}})";
  const std::string fontMaterial = R"({"kind": "FontMaterialTransition", "fields": {"normal": "Plain", "disabled": "Greyed", "texts": ["Label"]}})";
  // Several rows expect the value from Load, meaning that the handler must leave its target alone:
  // icon alpha 0.50 (hex 80 is 128 of 255), picture ui/start.png, material Start, position 0.0
  // 0.0. This happens where a pressed or disabled value is given without its enable flag, where no
  // value is given for the state, or where the colour type is 7, which matches neither picture nor
  // text. Rows without a given value show defaults, such as a normal tint of white over the face's
  // dark grey.
  const std::vector<Case> cases = {
      {"{" + alphaFields + "}}", 'N', alpha, "1.00"},
      {"{" + alphaFields + "}}", 'P', alpha, "0.50"},
      {"{" + alphaFields + R"(, "enablePressed": true, "pressedAlpha": 0.25}})", 'P', alpha, "0.25"},
      {"{" + alphaFields + "}}", 'D', alpha, "0.50"},
      {"{" + alphaFields + R"(, "enableDisabled": true}})", 'D', alpha, "0.00"},
      {"{" + colorFields + "}}", 'N', iconColour, "1.00 0.00 0.00 1.00"},
      {"{" + colorFields + R"(, "pressed": "#00FF00"}})", 'P', iconColour, "1.00 1.00 1.00 0.50"},
      {"{" + colorFields + R"(, "type": "Text", "enablePressedTransition": true, "pressed": "#00FF00"}})", 'P', labelColour,
       "0.00 1.00 0.00 1.00"},
      {"{" + colorFields + R"(, "enableDisabledTransition": true, "disabled": "#0000FF"}})", 'D', iconColour, "0.00 0.00 1.00 1.00"},
      {"{" + colorFields + R"(, "type": 7}})", 'N', iconColour, "1.00 1.00 1.00 0.50"},
      {fontMaterial, 'D', material, "Greyed"},
      {fontMaterial, 'P', material, "Start"},
      {fontMaterial, 'N', material, "Plain"},
      {"{" + moveFields + "}}", 'N', position, "10.0 20.0"},
      {"{" + moveFields + R"(, "enablePressedTransition": true, "pressedPosition": [0, -8]}})", 'P', position, "0.0 -8.0"},
      {"{" + moveFields + R"(, "disabledPosition": [5, 5]}})", 'D', position, "0.0 0.0"},
      {swap, 'P', picture, "ui/pressed.png"},
      {swap, 'N', picture, "ui/normal.png"},
      {swap, 'D', picture, "ui/start.png"},
      {tint, 'P', faceColour, "0.00 0.00 1.00 1.00"},
      {tint, 'N', faceColour, "1.00 1.00 1.00 1.00"},
      {toggle, 'D', shown, "off"},
      {toggle, 'N', shown, "on"},
      {effect, 'D', mode, "1"},
      {effect, 'P', mode, "3"},
      {effect, 'N', mode, "0"},
  };
  for (const auto& c : cases) {
    // A fresh face for each case keeps the look left by one handler out of the next one's starting
    // values.
    const auto face = Load(", " + c.handler);
    const auto handler = face->GetComponent<TransitionHandler>();
    ASSERT_TRUE(handler) << c.handler;
    if (c.state == 'P') handler->OnPressed();
    if (c.state == 'D') handler->OnDisabledState();
    if (c.state == 'N') {
      // From another look, so that the normal one is a change.
      Icon(face)->SetEnabled(false);
      handler->OnNormal();
    }
    // Outlasts the longest duration in the table, 0.3 s, so the probes read end values and not a
    // tween on its way.
    Seconds(0.35f);
    EXPECT_EQ(c.probe(face), c.expected) << c.handler << " state " << c.state;
    face->Destroy();
  }
}

TEST_F(TransitionsTest, ATweenTakesItsDurationAndAMoveFirstStopsEveryTweenOnItsTarget) {
  const auto face = Load(R"(, {"kind": "MoveTargetTransition", "fields": {"target": "Icon", "transitionDuration": 0.4,
      "normalPosition": [0, 0], "enablePressedTransition": true, "pressedPosition": [100, 0]}})");
  const auto move = face->GetComponent<MoveTargetTransition>();
  const auto icon = face->Children()[0]->GetComponent<platform::RectTransform>();
  // Some other slide of the same rectangle, still running when the button is pressed.
  auto other = platform::Tweens::To([icon] { return icon->anchoredPosition.y; },
                                    [icon](const float& y) { icon->anchoredPosition.y = y; }, 500, 10);
  // The target is what ties this tween to the rectangle: the press finds it by that, although it
  // moves y and the handler's own slide is about x.
  other->SetTarget(icon);
  other->Play();
  Seconds(0.1f);
  move->OnPressed();
  // Checked before another frame runs, so the press itself must have stopped the tween.
  EXPECT_FALSE(other->IsActive());
  Seconds(0.2f);
  // Half of 0.4 s brings x from 0 to 50. One frame of 0.01 s is worth 2.5, so the tolerance of 3
  // allows for a slip of one frame.
  EXPECT_NEAR(icon->anchoredPosition.x, 50, 3) << "linear: halfway at half the time";
  move->OnNormal();
  // Longer than the 0.4 s of the way back. The press's slide had about 0.2 s left and would have
  // pulled x towards 100 had it kept running.
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(icon->anchoredPosition.x, 0) << "the press's slide was stopped";

  move->pressedPosition = {0, 0};
  icon->anchoredPosition = {7, 9};
  // Baking copies the rectangle's present position into the field, which was zeroed first so that
  // 7 and 9 can come from nowhere else.
  move->BakePressedPosition();
  EXPECT_EQ(Format(move->pressedPosition), "7.0 9.0");
}

TEST_F(TransitionsTest, AButtonDrivesItsHandlersPerStateAndNotWhenHighlighted) {
  // The list names the root's second handler first, then its first, then the label's.
  const auto face = Load(R"(, {"kind": "JournalTransition", "fields": {"label": "A"}}, {"kind": "JournalTransition", "fields": {"label": "B"}})",
                         R"(, {"kind": "TransitionButton", "fields": {"transitionHandlers": [".#1", ".", "Label"]}})",
                         R"(, {"kind": "JournalTransition", "fields": {"label": "C"}})");
  const auto labelHandler = face->Children()[1]->GetComponent<JournalTransition>();
  const auto button = face->GetComponent<TransitionButton>();
  // Makes sure that the three paths were resolved before the order of calls is judged.
  ASSERT_EQ(button->transitionHandlers.size(), 3u);

  auto& input = harness.Input();
  const auto center = harness.CenterOf("Canvas/Face");
  SharedJournal().clear();
  // Hovering changes the button's state but reaches no handler, so the journal stays empty.
  input.PointerMove(platform::PointerInputModule::MousePointerId, center);
  EXPECT_EQ(button->CurrentState(), platform::SelectionState::Highlighted);
  EXPECT_TRUE(SharedJournal().empty());
  input.PointerDown(platform::PointerInputModule::MousePointerId, center);
  EXPECT_EQ(SharedJournal(), (Journal{"pressed B", "pressed A", "pressed C"}));
  SharedJournal().clear();
  // Released over the button, it ends up Selected, a state for which the handlers get the normal
  // call.
  input.PointerUp(platform::PointerInputModule::MousePointerId, center);
  EXPECT_EQ(button->CurrentState(), platform::SelectionState::Selected);
  EXPECT_EQ(SharedJournal(), (Journal{"normal B", "normal A", "normal C"}));
  SharedJournal().clear();
  // Disabling reaches the handlers at once, without a pointer event or a frame in between.
  button->SetInteractable(false);
  EXPECT_EQ(SharedJournal(), (Journal{"disabled B", "disabled A", "disabled C"}));

  // A handler that is gone is skipped.
  SharedJournal().clear();
  // The list still had three entries when it was filled; the remaining two handlers must keep
  // their order.
  labelHandler->Destroy();
  button->SetInteractable(true);
  EXPECT_EQ(SharedJournal(), (Journal{"normal B", "normal A"}));
}

}  // namespace
}  // namespace core::testing
