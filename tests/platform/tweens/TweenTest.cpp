#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/tweens/TweenRunner.h"
#include "platform/tweens/Tweens.h"

namespace platform {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  std::shared_ptr<ValueTween<float>> FloatTween(float end, float duration) {
    auto tween = Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
  }

  // The value after each of the frames.
  std::vector<float> Frames(int count, float seconds) {
    std::vector<float> seen;
    for (int i = 0; i < count; ++i) {
      engine.Tick(seconds);
      seen.push_back(value);
    }
    return seen;
  }

  static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
  }

  Engine engine{std::make_shared<ManualClock>()};
  float value = 0;
};

TEST_F(TweenTest, MadePausedAndStartsFromTheValueAtItsStart) {
  const auto tween = FloatTween(10, 1);
  engine.Tick(0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween->IsPlaying());
  value = 2;
  tween->Play();
  ExpectValues(Frames(3, 0.5f), {6, 10, 10});
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndRestartWaitsAgainFromTheStartValues) {
  const auto tween = FloatTween(10, 1);
  tween->SetDelay(0.5f);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  tween->Play();
  ExpectValues(Frames(4, 0.25f), {0, 0, 2.5f, 5});
  tween->Restart();
  EXPECT_EQ(value, 0);
  ExpectValues(Frames(2, 0.25f), {0, 0});
  tween->Restart(false);
  ExpectValues(Frames(5, 0.25f), {2.5f, 5, 7.5f, 10, 10});
  EXPECT_EQ(completions, 1);
  tween->Restart();
  ExpectValues(Frames(6, 0.25f), {0, 0, 2.5f, 5, 7.5f, 10});
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  const auto tween = FloatTween(4, 1);
  tween->Play();
  engine.Tick(0.25f);
  tween->Pause();
  ExpectValues(Frames(2, 0.25f), {1, 1});
  EXPECT_FALSE(tween->IsPlaying());
  tween->Play();
  ExpectValues(Frames(1, 0.25f), {2});
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsForGood) {
  const auto tween = FloatTween(4, 1);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  tween->Play();
  engine.Tick(0.25f);
  tween->Complete();
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completions, 1);
  tween->Complete();
  EXPECT_EQ(completions, 1);

  const auto killed = FloatTween(0, 1);
  killed->Play();
  engine.Tick(0.5f);
  killed->Kill();
  ExpectValues(Frames(2, 0.5f), {2, 2});
  killed->Restart();
  killed->Play();
  engine.Tick(0.5f);
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(killed->IsActive());
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {LoopType::Restart, 2, {2, 4, 2, 4, 4}},
      {LoopType::Yoyo, 2, {2, 4, 2, 0, 0}},
      {LoopType::Yoyo, 3, {2, 4, 2, 0, 2}},
      {LoopType::Yoyo, Tween::InfiniteLoops, {2, 4, 2, 0, 2}},
  };
  for (const auto& c : cases) {
    value = 0;
    const auto tween = FloatTween(4, 1);
    tween->SetLoops(c.loops, c.type).Play();
    ExpectValues(Frames(5, 0.5f), c.expected);
    tween->Kill();
  }
}

TEST_F(TweenTest, CompletingAForeverLoopEndsItsRound) {
  const auto tween = FloatTween(4, 1);
  tween->SetLoops(Tween::InfiniteLoops, LoopType::Yoyo).Play();
  ExpectValues(Frames(3, 0.5f), {2, 4, 2});
  tween->Complete();
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, DroppedWhenTheTargetDies) {
  const auto object = SceneObject::Create("card");
  const auto tween = Tweens::LocalMove(object, {10, 0, 0}, 1);
  tween->SetEase(Ease::Linear).Play();
  engine.Tick(0.5f);
  EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(5, 0, 0));
  object->Destroy();
  engine.Tick(0.25f);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

TEST_F(TweenTest, KillAllStopsOnlyTheTargetsPlayingTweens) {
  const auto card = SceneObject::Create("card");
  const auto other = SceneObject::Create("other");
  const auto move = Tweens::LocalMove(card, {1, 0, 0}, 1);
  const auto scale = Tweens::LocalScale(card, {2, 2, 2}, 1);
  const auto elsewhere = Tweens::LocalMove(other, {1, 0, 0}, 1);
  move->Play();
  scale->Play();
  elsewhere->Play();
  EXPECT_TRUE(TweenRunner::Current().IsTweening(*card));
  EXPECT_EQ(Tweens::KillAll(*card), 2u);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(scale->IsActive());
  EXPECT_TRUE(elsewhere->IsPlaying());
  EXPECT_FALSE(TweenRunner::Current().IsTweening(*card));
}

TEST_F(TweenTest, AFinishedTweenNobodyKeepsIsFreed) {
  std::weak_ptr<Tween> weak;
  {
    auto tween = FloatTween(1, 0.5f);
    tween->Play();
    weak = tween;
  }
  engine.Tick(0.25f);
  EXPECT_FALSE(weak.expired());
  engine.Tick(0.25f);
  EXPECT_TRUE(weak.expired());
}

TEST_F(TweenTest, FollowsScaledTime) {
  engine.Time().SetTimeScale(0.5f);
  FloatTween(4, 1)->Play();
  ExpectValues(Frames(2, 0.5f), {1, 2});
}

TEST(TweenRunnerTest, ANewEngineStartsWithNoTweens) {
  float value = 0;
  {
    Engine first{std::make_shared<ManualClock>()};
    Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 10)->Play();
    first.Tick(1);
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 1u);
  }
  Engine second{std::make_shared<ManualClock>()};
  EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
  second.Tick(1);
  EXPECT_GT(value, 0);
  EXPECT_LT(value, 0.5f);
}

TEST_F(TweenTest, RotationsTurnBeyondAFullTurnOrTheShortWay) {
  const auto spinner = SceneObject::Create("spinner");
  const auto spin = Tweens::LocalRotateBy(spinner, {0, 0, 360}, 1, RotationMode::BeyondFullTurn);
  spin->SetEase(Ease::Linear).Play();
  engine.Tick(0.5f);
  EXPECT_NEAR(spinner->GetTransform().LocalRotation().EulerAngles().z, 180, 1e-3f);
  engine.Tick(0.25f);
  EXPECT_NEAR(spinner->GetTransform().LocalRotation().EulerAngles().z, 270, 1e-3f);

  const auto swing = SceneObject::Create("swing");
  swing->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 10));
  const auto shortWay = Tweens::LocalRotateBy(swing, {0, 0, 340}, 1, RotationMode::ShortestPath);
  shortWay->SetEase(Ease::Linear).Play();
  engine.Tick(0.5f);
  // 340 degrees on is 20 back: half way is 10 back.
  EXPECT_NEAR(swing->GetTransform().LocalRotation().EulerAngles().z, 0, 1e-2f);
  engine.Tick(0.5f);
  EXPECT_NEAR(swing->GetTransform().LocalRotation().EulerAngles().z, 350, 1e-2f);
}

TEST_F(TweenTest, PunchSwingsAroundTheRestPointAndSettlesThere) {
  const auto face = SceneObject::Create("face");
  face->GetTransform().SetLocalPosition({1, 1, 1});
  const auto punch = Tweens::PunchLocalPosition(face, {4, 4, 4}, 1, 10, 1);
  punch->Play();
  float highest = 0;
  float lowest = 0;
  for (int i = 0; i < 100; ++i) {
    engine.Tick(0.01f);
    const float x = face->GetTransform().LocalPosition().x - 1;
    highest = std::max(highest, x);
    lowest = std::min(lowest, x);
  }
  EXPECT_GT(highest, 3);
  EXPECT_LE(highest, 4);
  EXPECT_LT(lowest, -2);
  EXPECT_EQ(face->GetTransform().LocalPosition(), Vector3(1, 1, 1));
  EXPECT_NEAR(PunchTween::Swing(0.05f, 10, 0), 1 * 0.95f, 1e-5f);
  EXPECT_LE(PunchTween::Swing(0.15f, 10, 0.5f), 0);
  EXPECT_GE(PunchTween::Swing(0.15f, 10, 0.5f), -0.5f);
}

}  // namespace
}  // namespace platform
