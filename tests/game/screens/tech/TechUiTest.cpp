/*
 * Builds a small developer panel from JSON and works it through taps, direct clicks and counted
 * frames. The panel component shows and hides a column, fills it with buttons made from a
 * template, and switches a frame-rate counter that has its own button. Time moves only by the
 * frames a test asks for, which makes the displayed rates exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/screens/tech/DraftFpsCounter.h"
#include "game/screens/tech/IButtonBehaviour.h"
#include "game/screens/tech/TechButton.h"
#include "game/screens/tech/TechUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/testing/UiTestHarness.h"

namespace project {
namespace {

using platform::SceneObject;

// The developer panel as the game scene carries it: a corner toggle, a hidden column, a button
// template and a hidden frame-rate counter.
class TechUiTest : public ::testing::Test {
 protected:
  // The panel's fields name its children, so a renamed child must be renamed in the fields too.
  // Toggle, FpsToggle and Fps sit at different positions so that a tap on one does not land on
  // another. Column, ButtonTemplate and Fps start inactive, and Toggle starts with alpha 0.
  TechUiTest() {
    panel = harness.Load(nlohmann::json::parse(R"({"name": "TechUi", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"},
        {"kind": "CanvasScaler", "fields": {"uiScaleMode": "ConstantPixelSize"}}, {"kind": "GraphicRaycaster"},
        {"kind": "TechUi", "fields": {"showHideButton": "Toggle", "root": "Column", "buttonTemplate": "ButtonTemplate", "fpsCounter": "Fps",
                                      "fpsButton": "FpsToggle"}}],
      "children": [
        {"name": "Toggle", "components": [{"kind": "RectTransform", "fields": {"anchoredPosition": [-300, 0]}}, {"kind": "Image"},
                                          {"kind": "Button"}, {"kind": "CanvasGroup", "fields": {"alpha": 0}}]},
        {"name": "FpsToggle", "components": [{"kind": "RectTransform", "fields": {"anchoredPosition": [300, 0]}}, {"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Column", "active": false, "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [200, 400]}}]},
        {"name": "ButtonTemplate", "active": false, "components": [{"kind": "RectTransform"}, {"kind": "Image"}, {"kind": "Button"},
          {"kind": "TechButton", "fields": {"button": "ButtonTemplate", "text": "ButtonTemplate/Label"}}],
         "children": [{"name": "Label", "components": [{"kind": "RectTransform"}, {"kind": "Text"}]}]},
        {"name": "Fps", "active": false, "components": [{"kind": "RectTransform", "fields": {"anchoredPosition": [0, 300]}}, {"kind": "Text"},
                                                       {"kind": "DraftFpsCounter"}]}]})"));
    tech = panel->GetComponent<TechUi>();
    harness.Frames(1);
  }

  std::shared_ptr<SceneObject> Child(const std::string& name) const { return harness.Find("TechUi/" + name); }

  // Declared before the harness and the pointers into the scene, so it is built first and
  // destroyed last.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::UiTestHarness harness{1000, 1000};
  std::shared_ptr<SceneObject> panel;
  std::shared_ptr<TechUi> tech;
};

// The toggle's alpha follows the column, 1 while it is shown and 0 while it is hidden. The first
// tap lands while alpha is still 0, so the invisible toggle must go on receiving taps.
TEST_F(TechUiTest, TheToggleShowsAndHidesTheColumnAndTheFrameRateCounterHasItsOwnSwitch) {
  EXPECT_FALSE(tech->StartupSeen()) << "the application has not started up here";
  harness.Tap("TechUi/Toggle");
  EXPECT_TRUE(Child("Column")->ActiveSelf());
  EXPECT_FLOAT_EQ(Child("Toggle")->GetComponent<platform::CanvasGroup>()->alpha, 1);
  harness.Tap("TechUi/Toggle");
  EXPECT_FALSE(Child("Column")->ActiveSelf());
  EXPECT_FLOAT_EQ(Child("Toggle")->GetComponent<platform::CanvasGroup>()->alpha, 0);
  harness.Tap("TechUi/FpsToggle");
  EXPECT_TRUE(Child("Fps")->ActiveSelf());
  harness.Tap("TechUi/FpsToggle");
  EXPECT_FALSE(Child("Fps")->ActiveSelf());
}

// A behaviour that counts its clicks and knows when it was disposed.
class CountingBehaviour final : public IButtonBehaviour {
 public:
  std::string ButtonName() const override { return "Add money"; }
  // Counted instead of flagged, so that a second setup of the same behaviour would show.
  void Setup(TechButton&) override { ++setups; }
  void HandleClick() override { ++clicks; }
  void Dispose() override { disposed = true; }
  int setups = 0;
  int clicks = 0;
  bool disposed = false;
};

TEST_F(TechUiTest, AnAddedButtonIsCaptionedClickableAndDisposesItsBehaviourWhenDestroyed) {
  tech->SetVisibility(true);
  int clicks = 0;
  const auto plain = tech->AddButton("Skip year", [&clicks] { ++clicks; }, nullptr);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->GetSceneObject()->Parent(), Child("Column"));
  EXPECT_EQ(plain->text.Get()->GetText(), "Skip year");
  // The test keeps its own pointer, so the counters can still be read after the button has been
  // destroyed.
  const auto counting = std::make_shared<CountingBehaviour>();
  const auto custom = tech->AddButton(counting);
  // Adding the button runs Setup once and takes the caption from ButtonName, before any click.
  EXPECT_EQ(counting->setups, 1);
  EXPECT_EQ(custom->text.Get()->GetText(), "Add money");
  // Invoked directly and not tapped, so the result does not depend on where the column places its
  // buttons. Two clicks on one button and one on the other show that each reaches its own action.
  plain->button.Get()->OnClick().Invoke();
  custom->button.Get()->OnClick().Invoke();
  custom->button.Get()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(counting->clicks, 2);
  // Destroying the scene object is enough to dispose the behaviour. The component is still held
  // here, so it can be asked afterwards and must have let the behaviour go.
  custom->GetSceneObject()->Destroy();
  EXPECT_TRUE(counting->disposed);
  EXPECT_EQ(custom->Behaviour(), nullptr);
}

// The counter averages over 80 frames and writes only when the 80th arrives. Frames run before it
// was switched on do not count: the fixture's single frame is not among the first 79.
TEST_F(TechUiTest, TheCounterShowsTheFrameRateOnceEveryBufferOfFrames) {
  tech->ToggleFPS();
  const auto text = Child("Fps")->GetComponent<platform::Text>();
  harness.Frames(79, 1.0f / 50);
  EXPECT_EQ(text->GetText(), "");
  harness.Frames(1, 1.0f / 50);
  // 80 frames of 1/50 s take 1.6 s, and 80 / 1.6 is 50.
  EXPECT_EQ(text->GetText(), "50.00");
  harness.Frames(40, 1.0f / 25);
  // Half a buffer changes nothing, so the previous figure stays.
  EXPECT_EQ(text->GetText(), "50.00");
  harness.Frames(40, 1.0f / 100);
  // 40 frames of 1/25 s take 1.6 s and 40 of 1/100 s take 0.4 s. The rate is frames over total
  // time, 80 / 2; averaging the two rates would give 62.5.
  EXPECT_EQ(text->GetText(), "40.00") << "80 frames in 2 s";
}

}  // namespace
}  // namespace project
