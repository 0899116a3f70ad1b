#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/tweens/Tweens.h"

namespace platform {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  std::shared_ptr<ValueTween<float>> Tween(float& target, float end, float duration) {
    auto tween = Tweens::To([&target] { return target; }, [&target](const float& v) { target = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
  }

  struct Sample {
    float x;
    float y;
  };

  std::vector<Sample> Frames(int count, float seconds) {
    std::vector<Sample> seen;
    for (int i = 0; i < count; ++i) {
      engine.Tick(seconds);
      seen.push_back({x, y});
    }
    return seen;
  }

  static void Expect(const std::vector<Sample>& actual, const std::vector<Sample>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << "x in frame " << i + 1;
      EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << "y in frame " << i + 1;
    }
  }

  Engine engine{std::make_shared<ManualClock>()};
  float x = 0;
  float y = 0;
  std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendedFollowJoinedRunTogetherCallbacksInBetween) {
  const auto sequence = Tweens::NewSequence();
  sequence->AppendCallback([&] { calls.push_back("start"); });
  sequence->Append(Tween(x, 4, 1));
  sequence->Join(Tween(y, 2, 0.5f));
  sequence->AppendCallback([&] { calls.push_back("middle"); });
  sequence->Append(Tween(x, 0, 1));
  sequence->OnComplete([&] { calls.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 2);
  sequence->Play();
  Expect(Frames(5, 0.5f), {{2, 2}, {4, 2}, {2, 2}, {0, 2}, {0, 2}});
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "done"}));
}

TEST_F(SequenceTest, PartsKeepTheirDelaysAndAnIntervalWaits) {
  const auto sequence = Tweens::NewSequence();
  auto late = Tween(x, 4, 1);
  late->SetDelay(0.5f);
  sequence->AppendInterval(0.5f).Append(late).AppendCallback([&] { calls.push_back("end"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 2);
  sequence->Play();
  Expect(Frames(5, 0.5f), {{0, 0}, {0, 0}, {2, 0}, {4, 0}, {4, 0}});
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, RestartingLoopsRewindAndRunTheStartCallbackEachRound) {
  const auto sequence = Tweens::NewSequence();
  sequence->AppendCallback([&] { calls.push_back("round"); });
  sequence->Append(Tween(x, 4, 1)).Append(Tween(y, 4, 1));
  sequence->SetLoops(2, LoopType::Restart);
  sequence->Play();
  Expect(Frames(5, 0.5f), {{2, 0}, {4, 0}, {4, 2}, {4, 4}, {2, 0}});
  EXPECT_EQ(calls, (std::vector<std::string>{"round", "round"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayThePartsBackwards) {
  const auto sequence = Tweens::NewSequence();
  sequence->Append(Tween(x, 4, 1)).Append(Tween(y, 4, 1));
  sequence->SetLoops(2, LoopType::Yoyo);
  sequence->Play();
  Expect(Frames(8, 0.5f), {{2, 0}, {4, 0}, {4, 2}, {4, 4}, {4, 2}, {4, 0}, {2, 0}, {0, 0}});
  EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(SequenceTest, RestartRewindsEveryPartAndWaitsTheDelay) {
  const auto sequence = Tweens::NewSequence();
  sequence->AppendCallback([&] { calls.push_back("set"); });
  sequence->Append(Tween(x, 4, 1)).Join(Tween(y, 2, 1));
  sequence->SetDelay(0.5f);
  sequence->Play();
  Expect(Frames(3, 0.5f), {{0, 0}, {2, 1}, {4, 2}});
  sequence->Restart();
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"set"}));
  Expect(Frames(2, 0.5f), {{0, 0}, {2, 1}});
  EXPECT_EQ(calls, (std::vector<std::string>{"set", "set"}));
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeft) {
  const auto sequence = Tweens::NewSequence();
  sequence->Append(Tween(x, 4, 1)).AppendCallback([&] { calls.push_back("end"); });
  sequence->Complete();
  EXPECT_EQ(x, 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, PartsBelongToTheirSequence) {
  const auto part = Tween(x, 4, 1);
  const auto sequence = Tweens::NewSequence();
  sequence->Append(part);
  part->Play();
  engine.Tick(0.5f);
  EXPECT_EQ(x, 0);
  EXPECT_THROW(Tweens::NewSequence()->Append(part), ArgumentException);
  auto forever = Tween(y, 1, 1);
  forever->SetLoops(Tween::InfiniteLoops);
  EXPECT_THROW(sequence->Append(forever), ArgumentException);
  EXPECT_THROW(sequence->Append(sequence), ArgumentException);
}

}  // namespace
}  // namespace platform
