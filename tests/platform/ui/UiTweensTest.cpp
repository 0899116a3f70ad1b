/*
 * Runs tweens through whole harness frames and checks the alpha they leave behind, once for an
 * animation set up from designer JSON and once for a tween built in code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/tweens/TweenAnimation.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

class UiTweensTest : public testing::UiTest {};

TEST_F(UiTweensTest, AnAuthoredAnimationFadesAnImageOverFrames) {
  const auto box = Box("Badge", canvasObject, {0, 0, 100, 100});
  const auto animation = box->AddComponent<TweenAnimation>();
  animation->ReadDesignerFields(nlohmann::json::parse(R"({"animationType": "Fade", "endValue": [0], "duration": 0.5,
      "ease": "Linear"})"),
                                "Badge.json");
  // A frame of no time lets the animation start before any of its half second is spent; the next
  // 0.25 s then lands exactly halfway, at alpha 0.5.
  harness.Frames(1, 0);
  harness.Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(harness.Draw().front().color.a, 0.5f);
  harness.Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(box->GetComponent<Image>()->color.a, 0);
}

TEST_F(UiTweensTest, AGroupFadeStopsWhenItsPanelIsDestroyed) {
  const auto panel = Box("Panel", canvasObject, {0, 0, 100, 100});
  const auto group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0;
  // The tween's callbacks hold a handle instead of the shared pointer, and test it on each use,
  // since the panel is destroyed while the fade is still under way.
  const ObjectHandle<CanvasGroup> handle(group);
  const auto fade = Tweens::To(
      [handle] { return handle.Get() ? handle.Get()->alpha : 0.0f; },
      [handle](const float& alpha) {
        if (const auto live = handle.Get()) live->alpha = alpha;
      },
      1.0f, 1);
  fade->SetEase(Ease::Linear).SetTarget(group);
  fade->Play();
  harness.Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  panel->Destroy();
  // Only 0.75 s of the 1 s fade has passed here, so it cannot be inactive just because it reached
  // its end.
  harness.Frames(1, 0.25f);
  EXPECT_FALSE(fade->IsActive());
}

}  // namespace
}  // namespace platform
