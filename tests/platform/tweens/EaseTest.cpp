#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/tweens/Ease.h"

namespace platform {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesAtAFewPoints) {
  const EasePoint points[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InCirc, 0.5f, 0.13397f},
      {Ease::OutCirc, 0.5f, 0.86603f},  {Ease::InBack, 0.5f, -0.08770f},   {Ease::OutBack, 0.5f, 1.08770f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.5f, 1.01563f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const auto& point : points)
    EXPECT_NEAR(Easing::Evaluate(point.ease, point.t), point.expected, 1e-4f)
        << Easing::Name(point.ease) << " at " << point.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-5f) << Easing::Name(ease);
    EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-5f) << Easing::Name(ease);
    EXPECT_NEAR(Easing::Evaluate(ease, -3), 0, 1e-5f) << Easing::Name(ease);
    EXPECT_NEAR(Easing::Evaluate(ease, 7), 1, 1e-5f) << Easing::Name(ease);
    EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
  }
}

TEST(EaseTest, DesignerDataNamesEases) {
  EXPECT_EQ(nlohmann::json("InOutBack").get<Ease>(), Ease::InOutBack);
  EXPECT_EQ(nlohmann::json(5).get<Ease>(), Ease::OutQuad);
  EXPECT_EQ(nlohmann::json(Ease::OutBounce), nlohmann::json("OutBounce"));
  EXPECT_THROW(nlohmann::json("outquad").get<Ease>(), FormatException);
  EXPECT_THROW(nlohmann::json(99).get<Ease>(), FormatException);
}

}  // namespace
}  // namespace platform
