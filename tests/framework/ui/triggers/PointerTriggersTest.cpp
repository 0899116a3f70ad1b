/*
 * Checks the triggers that turn raw pointer events on a card into streams of clicks: one drops a
 * release that lies too far from the press, the other repeats while the press is held. Tests reach
 * them through ObservableTriggerExtensions, which attaches a trigger to the component's object
 * when needed, or add them directly. Gestures are sent through the harness input, and held presses
 * are timed with frames of an exact length. ClickInputObject is run as a state to show that it
 * counts the same taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/input/ClickInputObject.h"
#include "framework/ui/triggers/ObservablePointerClickWithinThresholdTrigger.h"
#include "framework/ui/triggers/ObservableStickClickTrigger.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core {
namespace {

using platform::Vector2;

// A card of 400 × 400 in the middle of a 1080 × 1920 phone screen.
class PointerTriggersTest : public platform::testing::UiTest {
 protected:
  // The margins are 340 on both sides (340 + 400 + 340 = 1080) and 760 above and below, so the
  // centre is at 540, 960. Layout has to run before a test asks for it.
  PointerTriggersTest() : UiTest(1080, 1920) {
    card = Box("Card", canvasObject, {340, 760, 400, 400});
    harness.Layout();
  }

  // Press at the card's centre, move by the offset and release there.
  void PressMoveRelease(Vector2 offset) {
    // The three events share pointer id 0, which makes them one gesture.
    auto& input = harness.Input();
    const Vector2 start = harness.CenterOf("Canvas/Card");
    const Vector2 end{start.x + offset.x, start.y + offset.y};
    input.PointerDown(0, start);
    input.PointerMove(0, end);
    input.PointerUp(0, end);
  }

  std::shared_ptr<platform::SceneObject> card;
};

TEST_F(PointerTriggersTest, AReleaseFurtherThanTheThresholdOfTheShorterSideIsASwipeNotAClick) {
  int clicks = 0;
  // Zero asks for no threshold of its own, so the trigger keeps its default of 0.02.
  ObservableTriggerExtensions::OnClickWithinThresholdAsObservable(card->GetComponent<platform::Image>().get(), 0)
      .Subscribe([&clicks](const platform::PointerEventData&) { ++clicks; });
  struct Case {
    Vector2 offset;
    bool click;
  };
  // 0.02 of 1080 pixels: 21.6.
  for (const Case c : {Case{{0, 0}, true}, Case{{21.5f, 0}, true}, Case{{0, -21.6f}, true}, Case{{12.9f, 17.2f}, true},
                       Case{{22, 0}, false}, Case{{0, 22}, false}, Case{{15.6f, 15.6f}, false}}) {
    // The subscription outlives the cases, so the count starts again for each gesture.
    clicks = 0;
    PressMoveRelease(c.offset);
    // Distance is measured along a straight line and the limit itself still counts: 12.9 and 17.2
    // make 21.5, a click, while 15.6 and 15.6 make about 22.06, a swipe although neither axis
    // passes 21.6.
    EXPECT_EQ(clicks, c.click ? 1 : 0) << c.offset.x << ", " << c.offset.y;
  }
}

TEST_F(PointerTriggersTest, TheExtensionsAttachOneTriggerAndAThresholdAboveZeroReplacesItsOwn) {
  const auto image = card->GetComponent<platform::Image>();
  ObservableTriggerExtensions::OnClickWithinThresholdAsObservable(image.get(), 0.05f);
  const auto trigger = card->GetComponent<ObservablePointerClickWithinThresholdTrigger>();
  ASSERT_TRUE(trigger);
  EXPECT_FLOAT_EQ(trigger->Threshold(), 0.05f);
  // A value not above zero leaves the earlier 0.05 in place and reuses the attached trigger.
  ObservableTriggerExtensions::OnClickWithinThresholdAsObservable(image.get(), -1);
  EXPECT_FLOAT_EQ(trigger->Threshold(), 0.05f) << "kept";
  EXPECT_EQ(card->GetComponents<ObservablePointerClickWithinThresholdTrigger>().size(), 1u);
  ObservableTriggerExtensions::OnStickClickAsObservable(image.get());
  ObservableTriggerExtensions::OnStickClickAsObservable(image.get());
  EXPECT_EQ(card->GetComponents<ObservableStickClickTrigger>().size(), 1u);

  bool completed = false;
  ObservableTriggerExtensions::OnClickWithinThresholdAsObservable(nullptr, 0).Subscribe([](const auto&) {}, [&] { completed = true; });
  EXPECT_TRUE(completed) << "no component: an empty stream";
  // Reset, as the empty stream has already set the flag and would hide a missing completion here.
  completed = false;
  trigger->OnClick().Subscribe([](const platform::Unit&) {}, [&] { completed = true; });
  card->Destroy();
  EXPECT_TRUE(completed) << "the stream ends with the trigger";
}

TEST_F(PointerTriggersTest, TheTutorialsClickObjectCountsTapsAndNotSwipes) {
  card->AddComponent<ObservablePointerClickWithinThresholdTrigger>();
  const auto input = card->AddComponent<ClickInputObject>();
  input->inputObjectTag = "Card";
  // The run below needs two taps: the first and the third gesture count, the latter with a
  // distance of about 4.2, and the 200 pixel swipe between them does not.
  input->clickCount = 2;
  harness.Frames(1);
  const auto run = SequenceSSM::CreateAndRun({input->AsState()});
  PressMoveRelease({0, 0});
  PressMoveRelease({0, 200});
  EXPECT_FALSE(run->IsCompleted()) << "the swipe did not count";
  PressMoveRelease({3, 3});
  EXPECT_TRUE(run->IsCompleted());
}

TEST_F(PointerTriggersTest, AHeldPressRepeatsEverShorterDownToTheLeastIntervalUntilReleased) {
  const auto image = card->GetComponent<platform::Image>();
  const auto trigger = card->AddComponent<ObservableStickClickTrigger>();
  const Vector2 center = harness.CenterOf("Canvas/Card");
  harness.Input().PointerDown(0, center);
  harness.Frames(30, 1.0f / 64);
  EXPECT_FALSE(trigger->IsHeld()) << "nobody listens: no hold";
  harness.Input().PointerUp(0, center);

  // The lambda captures this counter by reference and the loop below advances the same variable,
  // so each event records its frame; the one sent at the press gets 0.
  int frame = 0;
  std::vector<int> events;
  ObservableTriggerExtensions::OnStickClickAsObservable(image.get()).Subscribe([&](const platform::Unit&) { events.push_back(frame); });
  harness.Input().PointerDown(0, center);
  // Frames of 1/64 s add up exactly: each wait lasts the first frame count past the interval.
  for (frame = 1; frame <= 330; ++frame) harness.Frames(1, 1.0f / 64);
  std::vector<int> gaps;
  for (std::size_t i = 1; i < events.size(); ++i) gaps.push_back(events[i] - events[i - 1]);
  ASSERT_GE(gaps.size(), 20u);
  EXPECT_EQ(events[0], 0) << "one at the press";
  // 0.3 s four times (1/n is above 0.3 for n up to 3), then 1/4, 1/5, ... to 1/16, then 0.06.
  const std::vector<int> expected{20, 20, 20, 20, 17, 13, 11, 10, 9, 8, 7, 6, 6, 5, 5, 5, 5, 4, 4, 4};
  EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 20), expected);
  EXPECT_FLOAT_EQ(trigger->CurrentInterval(), 0.06f);

  // The pointer leaves the card: the hold goes on; the release ends it.
  harness.Input().PointerMove(0, {10, 10});
  const std::size_t before = events.size();
  harness.Frames(8, 1.0f / 64);
  // The gaps put the last event at frame 327 of 330. With 4 frames between events, the next fall
  // on the first and fifth of these eight frames.
  EXPECT_EQ(events.size(), before + 2);
  harness.Input().PointerUp(0, {10, 10});
  // A full second, far longer than any interval, so a hold that survived the release outside the
  // card would show.
  harness.Frames(64, 1.0f / 64);
  EXPECT_EQ(events.size(), before + 2);

  // A release before 0.3 s: the press's one event only.
  events.clear();
  harness.Input().PointerDown(0, center);
  // 18 frames are about 0.28 s, just short of the first repeat.
  harness.Frames(18, 1.0f / 64);
  harness.Input().PointerUp(0, center);
  harness.Frames(64, 1.0f / 64);
  EXPECT_EQ(events.size(), 1u);

  // Switched off while held: the hold ends.
  harness.Input().PointerDown(0, center);
  trigger->SetEnabled(false);
  // Switching the trigger on again must not revive the hold, though the pointer is still down.
  trigger->SetEnabled(true);
  EXPECT_FALSE(trigger->IsHeld());
}

}  // namespace
}  // namespace core
