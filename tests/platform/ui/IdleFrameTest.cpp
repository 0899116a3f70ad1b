/*
 * Counts layout passes per frame to check that a still screen costs none and a changed one costs
 * exactly one. The fixture builds a text that sizes itself and a plain box, and its helper runs
 * one frame and returns how far the pass counter moved. The tests then change the screen, force a
 * layout or run a tween, and compare the counts with what is drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/tweens/Tweens.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawnState.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

class IdleFrameTest : public testing::UiTest {
 protected:
  IdleFrameTest() {
    // The fitter takes the label's size from its text, so a new text also changes a rect, not only
    // the glyphs drawn.
    label = Panel("Label", canvasObject, {0, 1}, {0, 1}, {10, -10}, {0, 0}, {0, 1});
    text = label->AddComponent<Text>();
    text->SetText("Still");
    auto fitter = label->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    box = Box("Box", canvasObject, {100, 100, 50, 50});
  }

  // A frame as the application runs it: the engine ticks, then the UI is brought up to date.
  std::uint64_t PassesOfAFrame() {
    // The counter runs on across frames, so only the difference between two readings says what
    // this frame did.
    const std::uint64_t before = UiLayout::Passes();
    harness.Frames(1);
    UiLayout::EnsureUpdated();
    return UiLayout::Passes() - before;
  }

  std::shared_ptr<SceneObject> label;
  std::shared_ptr<Text> text;
  std::shared_ptr<SceneObject> box;
};

TEST_F(IdleFrameTest, AStillScreenIsNotLaidOutAgainAndAnyChangeIs) {
  struct Case {
    std::string name;
    std::function<void()> change;
  };
  // The cases run in this order on the same screen and their changes add up: the box has to be off
  // before switching it on is a change, and its image goes off only after its colour was changed.
  const std::vector<Case> cases = {
      {"a text set", [&] { text->SetText("Moved on"); }},
      {"an object switched off", [&] { box->SetActive(false); }},
      {"an object switched on", [&] { box->SetActive(true); }},
      {"a rect moved", [&] { box->GetComponent<RectTransform>()->anchoredPosition = {200, 120}; }},
      {"a rect resized", [&] { box->GetComponent<RectTransform>()->sizeDelta = {80, 20}; }},
      {"a colour changed", [&] { box->GetComponent<Image>()->color = Color::Black(); }},
      {"an object scaled", [&] { box->GetTransform().SetLocalScale({2, 2, 1}); }},
      {"a component switched off", [&] { box->GetComponent<Image>()->SetEnabled(false); }},
      {"a child added", [&] { Box("New", box, {0, 0, 5, 5}); }},
      {"the window resized", [&] { Screen::SetSize(1200, 600); }},
  };
  // Takes the first layout of the new tree, so that the loop starts from a settled screen.
  PassesOfAFrame();
  for (const auto& c : cases) {
    // Each case expects 0, 1, 0: still before the change, one pass for it, and still again at
    // once.
    EXPECT_EQ(PassesOfAFrame(), 0u) << "still, before " << c.name;
    c.change();
    EXPECT_EQ(PassesOfAFrame(), 1u) << c.name;
    EXPECT_EQ(PassesOfAFrame(), 0u) << "still, after " << c.name;
  }
}

// Shows that skipping is harmless: the ordinary frame has already brought everything to its final
// state, so one more full layout finds nothing to move.
TEST_F(IdleFrameTest, TheSkippedLayoutWouldHaveChangedNothing) {
  PassesOfAFrame();
  const Vector2 shortSize = label->GetComponent<RectTransform>()->sizeDelta;
  text->SetText("A much longer text than before");
  PassesOfAFrame();
  const Vector2 longSize = label->GetComponent<RectTransform>()->sizeDelta;
  EXPECT_GT(longSize.x, shortSize.x) << "the fitter saw the new text";
  // Taken before the forced layout, so that any difference afterwards comes from that layout
  // alone.
  const std::uint64_t state = UiDrawnState::Current();
  UiLayout::UpdateAll();
  EXPECT_EQ(UiDrawnState::Current(), state) << "a forced layout of the still screen changes nothing";
  EXPECT_EQ(label->GetComponent<RectTransform>()->sizeDelta, longSize);
}

TEST_F(IdleFrameTest, AScreenIsLaidOutEveryFrameWhileATweenRuns) {
  PassesOfAFrame();
  const auto image = box->GetComponent<Image>();
  Tweens::To([image] { return image->color; }, [image](const Color& value) { image->color = value; }, Color::Black(), 0.1f)
      ->Play();
  for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(PassesOfAFrame(), 1u) << "frame " << frame << " of the tween";
  // Runs until the first frame without a pass. The limit of ten makes a tween that never settles
  // fail the next check instead of hanging the test.
  for (int frame = 0; frame < 10 && PassesOfAFrame() > 0; ++frame) {
  }
  EXPECT_EQ(PassesOfAFrame(), 0u) << "the tween ended";
  EXPECT_EQ(image->color, Color::Black());
}

}  // namespace
}  // namespace platform
