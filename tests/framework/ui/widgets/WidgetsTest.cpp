/*
 * Builds UI widgets from small JSON trees and checks the sizes, active flags, scales, colours and
 * particle counts they produce. A test loads its tree through the fixture, fetches components from
 * the resulting scene object, calls them directly, and then lets time pass with the engine's Tick.
 * Because the clock is manual, an expected value can be worked out from the summed tick lengths
 * and the numbers in the JSON. The gradient test goes one step further and reads pixels back from
 * a rendered frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/progress/ManualProgress.h"
#include "framework/ui/widgets/GradientTween.h"
#include "framework/ui/widgets/ParticlesElement.h"
#include "framework/ui/widgets/RoundedProgressBar.h"
#include "framework/ui/widgets/ScaleTween.h"
#include "framework/ui/widgets/SimpleSelectionIndicator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/particles/ParticleSystem.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;

class WidgetsTest : public ::testing::Test {
 protected:
  // Reads the tree as a template, makes an instance of it and switches that on before returning
  // it, so tests start with an active root. The JSON is parsed here, and malformed text throws and
  // fails the test at this point.
  std::shared_ptr<SceneObject> Load(const std::string& tree) {
    const auto prototype = platform::TemplateReader::Read(json::parse(tree), "widget.json");
    auto instance = SceneObject::Instantiate(*prototype);
    instance->SetActive(true);
    return instance;
  }

  // Belongs to the fixture, so GoogleTest gives each test a new engine and clock. Time moves by
  // the seconds handed to Tick and not by real time: 25 ticks of 0.02 are half a second however
  // long they take to run.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

// Gives the back the wanted width and a height of 64, and starts both front pieces at width 0. The
// children's order matters to the tests, which take the circle as child 1 and the semicircle mask
// as child 2.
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
  // The filled width is the value times 400, with the value held to 0..1: 0.1 gives 40, 1.5 gives
  // 400 and -1 gives 0. The piece changes at 64, the height of the bar. Narrower fills use the
  // semicircle mask, and exactly 64 (0.16 * 400) already uses the circle.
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
  // Both pieces still being on proves that nothing was chosen, since a sized bar leaves exactly
  // one of them on.
  EXPECT_TRUE(unsized->Children()[1]->ActiveSelf());
  EXPECT_TRUE(unsized->Children()[2]->ActiveSelf());
}

TEST_F(WidgetsTest, ABarFollowsItsSourceEveryFrameUntilRemoved) {
  // The root pointer is not kept here. The test gets back to the object through the component, so
  // the scene object has to outlive this handle.
  const auto bar = Load(RoundedBar(400))->GetComponent<RoundedProgressBar>();
  const auto circle = bar->GetSceneObject()->Children()[1]->GetComponent<platform::RectTransform>();
  const auto progress = std::make_shared<ManualProgress>();
  progress->SetProgress(0.25f, true);
  bar->SetProgressSource(progress, true);
  // Reversed means one minus the progress: (1 - 0.25) * 400 = 300. No tick has run yet, so setting
  // the source has to apply its value by itself.
  EXPECT_FLOAT_EQ(circle->Size().x, 300) << "reversed, from the first call on";
  progress->SetProgress(0.5f, false);
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(circle->Size().x, 200);
  bar->RemoveProgress();
  progress->SetProgress(0.9f, false);
  engine.Tick(0.016f);
  // Had the bar still followed its source, 0.9 reversed would have called for a width of 40. The
  // old 200 stays, and the component switches itself off.
  EXPECT_FLOAT_EQ(circle->Size().x, 200);
  EXPECT_FALSE(bar->Enabled());
}

TEST_F(WidgetsTest, ABarWithAFillSpeedRisesAtThatSpeedFallsAtOnceAndFinishesAfterItsSourceIsGone) {
  const auto bar = Load(RoundedBar(400))->GetComponent<RoundedProgressBar>();
  // The speed is in fractions of the bar per second, so 0.5 fills half of it, 200 units, in a
  // second.
  bar->fillSpeed = 0.5f;
  const auto circle = bar->GetSceneObject()->Children()[1]->GetComponent<platform::RectTransform>();
  const auto progress = std::make_shared<ManualProgress>();
  progress->SetProgress(0.2f, true);
  bar->SetProgressSource(progress, false);
  EXPECT_FLOAT_EQ(circle->Size().x, 80) << "the first value at once";
  progress->SetProgress(0.9f, false);
  engine.Tick(0.2f);
  EXPECT_FLOAT_EQ(circle->Size().x, 120) << "0.5 a second for 0.2 s";
  progress->SetProgress(0.95f, false);
  // The source moves to 0.95 and is removed with no tick between, so the bar has to read the value
  // at removal and not the 0.9 it saw on the last tick.
  bar->RemoveProgress();
  EXPECT_TRUE(bar->Enabled()) << "still on its way, to the value the source had when it went";
  engine.Tick(0.6f);
  // From 0.3, 0.6 s at 0.5 a second adds 0.3, and 0.6 * 400 = 240.
  EXPECT_FLOAT_EQ(circle->Size().x, 240);
  engine.Tick(1.0f);
  // A full second would carry the bar to 1.1, so it is held at the target: 0.95 * 400 = 380. Only
  // on arrival does the component switch off.
  EXPECT_FLOAT_EQ(circle->Size().x, 380) << "it stops at the last value of its source";
  EXPECT_FALSE(bar->Enabled());

  progress->SetProgress(0.3f, true);
  bar->SetProgressSource(progress, false);
  EXPECT_FLOAT_EQ(circle->Size().x, 120) << "a lower value at once";
}

TEST_F(WidgetsTest, TheDotsAreReusedAndOnlyTheMissingOnesMade) {
  const auto row = Load(R"({"name": "Dots", "components": [{"kind": "SimpleSelectionIndicator", "fields": {
      "indicators": ["First"], "indicatorTemplate": "Dot", "inactive": "ui/dot.png", "selected": "ui/dot-on.png"}}],
    "children": [{"name": "Dot", "active": false, "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
                 {"name": "First", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]}]})");
  const auto dots = row->GetComponent<SimpleSelectionIndicator>();
  dots->SetTotal(5);
  ASSERT_EQ(dots->indicators.size(), 5u);
  // Six children are the template, the dot already listed and the four made to bring the total to
  // five. The template stays among the children but is not in the indicators list.
  EXPECT_EQ(row->Children().size(), 6u);
  dots->SetTotal(3);
  EXPECT_EQ(dots->indicators.size(), 5u) << "none made";
  // With a total of 3, indices 0 to 2 are on. Surplus dots are switched off and kept, so a later,
  // larger total can use them again.
  EXPECT_TRUE(dots->indicators[2].Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(dots->indicators[3].Get()->GetSceneObject()->ActiveSelf());
  dots->SetSelected(1);
  EXPECT_EQ(dots->indicators[1].Get()->GetPicture(), nullptr);  // no asset system: the location is what counts
  // One past the last dot, then below the first. No expectation follows: the test asks only that
  // indices outside the list are tolerated.
  dots->SetSelected(5);
  dots->SetSelected(-1);
}

TEST_F(WidgetsTest, ALoopingScaleWaitsForItsShowWhenNotStartedOnStart) {
  const auto pulse = Load(R"({"name": "Pulse", "components": [{"kind": "ScaleTween", "fields": {
      "startOnStart": false, "targetScale": [2, 2, 2], "duration": 1}}]})");
  const auto tween = pulse->GetComponent<ScaleTween>();
  // These 0.6 seconds would show a clear change of scale if the tween had started by itself.
  for (int i = 0; i < 30; ++i) engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(pulse->GetTransform().LocalScale().x, 1);
  tween->Show({}, TransitionMode::OpenOrClose);
  // Half a second of a one-second leg from 1 to 2 gives 1.5.
  for (int i = 0; i < 25; ++i) engine.Tick(0.02f);
  EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 1.5f, 0.05f);
  // Two seconds are one full cycle, a leg up and a leg down, so the scale is back at 1.5.
  for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
  EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 1.5f, 0.05f) << "there and back once more";
  tween->Hide(TransitionMode::OpenOrClose);
  // Hiding stops the tween where it is. The scale is not put back to 1.
  const float paused = pulse->GetTransform().LocalScale().x;
  for (int i = 0; i < 10; ++i) engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(pulse->GetTransform().LocalScale().x, paused);
}

TEST_F(WidgetsTest, AOnePixelLineIsOnePhysicalPixelHigh) {
  platform::Screen::SetSize(1080, 2400);
  const auto line = Load(R"({"name": "Line", "components": [{"kind": "RectTransform"}, {"kind": "OnePixelLine"}]})");
  engine.Tick(0.016f);
  // One physical pixel being 0.8 layout units means that 1.25 pixels go to a unit at this screen
  // size.
  EXPECT_FLOAT_EQ(line->GetComponent<platform::RectTransform>()->Size().y, 0.8f);
}

TEST_F(WidgetsTest, AParticlesElementPlaysWhileShownAndStartsOnceItsObjectComesOn) {
  const auto sparks = Load(R"({"name": "Sparks", "components": [{"kind": "RectTransform"},
      {"kind": "ParticlesElement", "fields": {"particles": "Effect"}}],
    "children": [{"name": "Effect", "components": [{"kind": "RectTransform"},
      {"kind": "ParticleSystem", "fields": {"rate": 20, "lifetime": 0.5}}]}]})");
  const auto element = sparks->GetComponent<ParticlesElement>();
  const auto particles = sparks->Children()[0]->GetComponent<platform::ParticleSystem>();
  element->Show({}, TransitionMode::OpenOrClose);
  EXPECT_TRUE(particles->IsPlaying());
  // One second is twice the particle lifetime, so births and deaths have levelled out at 20 * 0.5
  // = 10. The tolerance of 2 allows for particles that appear or expire at the edge of a tick.
  for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
  EXPECT_NEAR(static_cast<float>(particles->ParticleCount()), 10, 2) << "half a second's worth alive";
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_FALSE(particles->IsPlaying());
  // Hiding removes the living particles too, and does not leave them to fade out.
  EXPECT_EQ(particles->ParticleCount(), 0u);

  sparks->SetActive(false);
  // Show on an inactive object is remembered and takes effect at activation. The later Hide clears
  // that memory, which the last expectation checks.
  element->Show({}, TransitionMode::OpenOrClose);
  EXPECT_FALSE(particles->IsPlaying()) << "shown while off";
  sparks->SetActive(true);
  EXPECT_TRUE(particles->IsPlaying()) << "starts once on";
  element->Hide(TransitionMode::OpenOrClose);
  sparks->SetActive(false);
  sparks->SetActive(true);
  EXPECT_FALSE(particles->IsPlaying()) << "hidden elements stay still when switched on";
}

TEST_F(WidgetsTest, AGradientCyclesBetweenItsColoursOnceShownAndAShowHandlerSetsThemForItsModes) {
  // The screen matches the renderer's 100 by 100, and the scaler keeps one unit to one pixel. Fill
  // is anchored to the whole canvas, so the gradient runs from pixel row 0 to row 99.
  platform::Screen::SetSize(100, 100);
  const auto back = Load(R"({"name": "Back", "components": [{"kind": "Canvas"},
      {"kind": "CanvasScaler", "fields": {"uiScaleMode": "ConstantPixelSize"}},
      {"kind": "GradientTween", "fields": {"gradient": "Fill", "startOnStart": false, "color1": "#FF0000",
        "color2": "#0000FF", "duration1": 1}},
      {"kind": "GradientShowHandler", "fields": {"gradient": "Fill", "mode": "Store", "color1": "#00FF00", "color2": "#00FF00"}}],
    "children": [{"name": "Fill", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
      "sizeDelta": [0, 0]}}, {"kind": "Gradient", "fields": {"color1": "#000000", "color2": "#000000"}}]}]})");
  const auto element = back->GetComponent<GradientTween>();
  const auto gradient = back->Children()[0]->GetComponent<platform::Gradient>();
  // A whole second, enough for a full leg had the tween started on its own.
  for (int i = 0; i < 20; ++i) engine.Tick(0.05f);
  EXPECT_EQ(gradient->color1, platform::Color::Black()) << "still until shown";

  element->Show({}, TransitionMode::OpenOrClose);
  // The tween starts from the colours the gradient already has, so there is no jump to red at the
  // moment of showing.
  EXPECT_EQ(gradient->color1, platform::Color::Black()) << "the handler's mask is Store";
  // Half of the one-second leg: red rises from 0 to 0.5 in the first colour, and blue does the
  // same in the second.
  for (int i = 0; i < 10; ++i) engine.Tick(0.05f);
  EXPECT_NEAR(gradient->color1.r, 0.5f, 0.01f);
  EXPECT_NEAR(gradient->color2.b, 0.5f, 0.01f) << "both colours move together";
  for (int i = 0; i < 10; ++i) engine.Tick(0.05f);
  EXPECT_NEAR(gradient->color1.r, 1, 0.01f);

  ScreenshotRenderer renderer(100, 100);
  // Layout is brought up to date by hand before the frame is drawn.
  platform::UiLayout::UpdateAll();
  renderer.DrawFrame();
  renderer.Save("gradient");
  // Allows a difference of up to 11 in a channel, which leaves room for rounding and for a pixel
  // centre lying just off the ideal point of the blend.
  const auto near = [](SDL_Color pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 12 && std::abs(pixel.g - g) < 12 && std::abs(pixel.b - b) < 12;
  };
  EXPECT_TRUE(near(renderer.Pixel(50, 0), 255, 0, 0)) << "the first colour at the top";
  EXPECT_TRUE(near(renderer.Pixel(50, 99), 0, 0, 255)) << "the second at the bottom";
  EXPECT_TRUE(near(renderer.Pixel(50, 50), 127, 0, 127));

  for (int i = 0; i < 10; ++i) engine.Tick(0.05f);
  EXPECT_NEAR(gradient->color1.r, 0.5f, 0.01f) << "and back";
  element->Hide(TransitionMode::OpenOrClose);
  element->Show({}, TransitionMode::Store);
  // Green comes from the handler alone, so showing the tween in Store mode has reached the
  // GradientShowHandler on the same object and applied its colours without a tick.
  EXPECT_EQ(gradient->color1, (platform::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace core::testing
