#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/progress/ManualProgress.h"
#include "framework/ui/widgets/RoundedProgressBar.h"
#include "framework/ui/widgets/ScaleTween.h"
#include "framework/ui/widgets/SimpleSelectionIndicator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Screen.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;

class WidgetsTest : public ::testing::Test {
 protected:
  std::shared_ptr<SceneObject> Load(const std::string& tree) {
    const auto prototype = platform::TemplateReader::Read(json::parse(tree), "widget.json");
    auto instance = SceneObject::Instantiate(*prototype);
    instance->SetActive(true);
    return instance;
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

std::string RoundedBar(float backWidth) {
  return R"({"name": "Bar", "components": [{"kind": "RoundedProgressBar", "fields": {"back": "Back",
      "frontCircle": "Circle", "frontSemicircleMask": "Semi"}}],
    "children": [{"name": "Back", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [)" +
         std::to_string(backWidth) + R"(, 64]}}]},
      {"name": "Circle", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [0, 64]}}]},
      {"name": "Semi", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [0, 64]}}]}]})";
}

TEST_F(WidgetsTest, TheRoundedBarPicksItsPieceByTheFilledWidth) {
  struct Case {
    float value;
    bool circle;
    float width;
  };
  const auto bar = Load(RoundedBar(400));
  const auto component = bar->GetComponent<RoundedProgressBar>();
  const auto circle = bar->Children()[1];
  const auto semi = bar->Children()[2];
  for (const Case& c : {Case{0.1f, false, 40}, Case{0.2f, true, 80}, Case{1.5f, true, 400}, Case{0.16f, true, 64}, Case{-1, false, 0}}) {
    component->SetValue(c.value);
    const auto& front = c.circle ? circle : semi;
    EXPECT_TRUE(front->ActiveSelf()) << c.value;
    EXPECT_FALSE((c.circle ? semi : circle)->ActiveSelf()) << c.value;
    EXPECT_FLOAT_EQ(front->GetComponent<platform::RectTransform>()->Size().x, c.width) << c.value;
  }
  // Before layout the back has no width: nothing changes.
  const auto unsized = Load(RoundedBar(0));
  unsized->GetComponent<RoundedProgressBar>()->SetValue(0.5f);
  EXPECT_TRUE(unsized->Children()[1]->ActiveSelf());
  EXPECT_TRUE(unsized->Children()[2]->ActiveSelf());
}

TEST_F(WidgetsTest, ABarFollowsItsSourceEveryFrameUntilRemoved) {
  const auto bar = Load(RoundedBar(400))->GetComponent<RoundedProgressBar>();
  const auto circle = bar->GetSceneObject()->Children()[1]->GetComponent<platform::RectTransform>();
  const auto progress = std::make_shared<ManualProgress>();
  progress->SetProgress(0.25f, true);
  bar->SetProgressSource(progress, true);
  EXPECT_FLOAT_EQ(circle->Size().x, 300) << "reversed, from the first call on";
  progress->SetProgress(0.5f, false);
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(circle->Size().x, 200);
  bar->RemoveProgress();
  progress->SetProgress(0.9f, false);
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(circle->Size().x, 200);
  EXPECT_FALSE(bar->Enabled());
}

TEST_F(WidgetsTest, TheDotsAreReusedAndOnlyTheMissingOnesMade) {
  const auto row = Load(R"({"name": "Dots", "components": [{"kind": "SimpleSelectionIndicator", "fields": {
      "indicators": ["First"], "indicatorTemplate": "Dot", "inactive": "ui/dot.png", "selected": "ui/dot-on.png"}}],
    "children": [{"name": "Dot", "active": false, "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
                 {"name": "First", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]}]})");
  const auto dots = row->GetComponent<SimpleSelectionIndicator>();
  dots->SetTotal(5);
  ASSERT_EQ(dots->indicators.size(), 5u);
  EXPECT_EQ(row->Children().size(), 6u);
  dots->SetTotal(3);
  EXPECT_EQ(dots->indicators.size(), 5u) << "none made";
  EXPECT_TRUE(dots->indicators[2].Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(dots->indicators[3].Get()->GetSceneObject()->ActiveSelf());
  dots->SetSelected(1);
  EXPECT_EQ(dots->indicators[1].Get()->GetPicture(), nullptr);  // no asset system: the location is what counts
  dots->SetSelected(5);
  dots->SetSelected(-1);
}

TEST_F(WidgetsTest, ALoopingScaleWaitsForItsShowWhenNotStartedOnStart) {
  const auto pulse = Load(R"({"name": "Pulse", "components": [{"kind": "ScaleTween", "fields": {
      "startOnStart": false, "targetScale": [2, 2, 2], "duration": 1}}]})");
  const auto tween = pulse->GetComponent<ScaleTween>();
  for (int i = 0; i < 30; ++i) engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(pulse->GetTransform().LocalScale().x, 1);
  tween->Show({}, TransitionMode::OpenOrClose);
  for (int i = 0; i < 25; ++i) engine.Tick(0.02f);
  EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 1.5f, 0.05f);
  for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
  EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 1.5f, 0.05f) << "there and back once more";
  tween->Hide(TransitionMode::OpenOrClose);
  const float paused = pulse->GetTransform().LocalScale().x;
  for (int i = 0; i < 10; ++i) engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(pulse->GetTransform().LocalScale().x, paused);
}

TEST_F(WidgetsTest, AOnePixelLineIsOnePhysicalPixelHigh) {
  platform::Screen::SetSize(1080, 2400);
  const auto line = Load(R"({"name": "Line", "components": [{"kind": "RectTransform"}, {"kind": "OnePixelLine"}]})");
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(line->GetComponent<platform::RectTransform>()->Size().y, 0.8f);
}

}  // namespace
}  // namespace core::testing
