#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/tweens/ITweenableColor.h"
#include "platform/tweens/TweenAnimation.h"

namespace platform {
namespace {

class Tinted final : public EngineComponent, public ITweenableColor {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Tinted>(*this); }
  Color TweenColor() const override { return color; }
  void SetTweenColor(const Color& value) override { color = value; }
  Color color = Color::White();
};

class TweenAnimationTest : public ::testing::Test {
 protected:
  Engine engine{std::make_shared<ManualClock>()};
};

TEST_F(TweenAnimationTest, DesignerDataDescribesTheTweenAndItPlaysWhenStarted) {
  const auto object = SceneObject::Create("pulse");
  const auto animation = object->AddComponent<TweenAnimation>();
  LogCapture log;
  animation->ReadDesignerFields(nlohmann::json::parse(R"({"animationType": "LocalScale", "endValue": [2, 2, 1],
      "duration": 1, "ease": "Linear", "loops": 2, "loopType": "Yoyo", "delay": 0.5})"),
                                "Pulse.json");
  EXPECT_TRUE(log.Empty());
  engine.Tick(0.5f);  // starts now; the delay runs from here
  engine.Tick(0.5f);
  engine.Tick(0.5f);
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1));
  animation->CompleteTween();
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
  animation->RestartTween();
  engine.Tick(0.5f);
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenAnimationTest, FadesTheObjectsColourAndDiesWithIt) {
  const auto object = SceneObject::Create("label");
  const auto tinted = object->AddComponent<Tinted>();
  const auto animation = object->AddComponent<TweenAnimation>();
  animation->animationType = TweenAnimationType::Fade;
  animation->endValue = {0};
  animation->ease = Ease::Linear;
  animation->autoPlay = false;
  engine.Tick(0.5f);
  EXPECT_FALSE(animation->HasTween());
  animation->RestartTween();
  engine.Tick(0.5f);
  EXPECT_EQ(tinted->color, (Color{1, 1, 1, 0.5f}));
  const auto tween = animation->GetTween();
  object->Destroy();
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenAnimationTest, TurnsByItsAnglesTheWayTheDataSays) {
  const auto object = SceneObject::Create("spinner");
  const auto animation = object->AddComponent<TweenAnimation>();
  animation->ReadDesignerFields(nlohmann::json::parse(R"({"animationType": "LocalRotate", "endValue": [0, 0, 270],
      "rotationMode": "ShortestPath", "ease": "Linear", "duration": 1})"),
                                "Spinner.json");
  engine.Tick(0);
  engine.Tick(0.5f);
  // 270 degrees on is 90 back the short way: half way is 45 back.
  EXPECT_NEAR(object->GetTransform().LocalRotation().EulerAngles().z, 315, 1e-2f);
  EXPECT_THROW(animation->ReadDesignerFields(nlohmann::json::parse(R"({"rotationMode": "Sideways"})"), "Spinner.json"),
               FormatException);
}

TEST_F(TweenAnimationTest, NothingToTintIsReported) {
  const auto object = SceneObject::Create("empty");
  const auto animation = object->AddComponent<TweenAnimation>();
  animation->animationType = TweenAnimationType::Color;
  LogCapture log;
  EXPECT_EQ(animation->GetTween(), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
