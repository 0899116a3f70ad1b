/*
 * Checks geometry helpers, most of which measure on the x-z ground plane and ignore height, and
 * two comparers that order vectors by length. The random rotations draw from the shared
 * EngineRandom, so their test installs a scripted source and takes it out again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/utilities/Distance2DComparer.h"
#include "framework/foundation/utilities/DistanceComparer.h"
#include "framework/foundation/utilities/MathHelper.h"
#include "platform/core/EngineRandom.h"
#include "tests/support/ScriptedRandomRange.h"

namespace core {
namespace {

using platform::Vector2;
using platform::Vector3;

TEST(MathHelperTest, CircleRadius) {
  // The argument is the area: the square root of pi / pi is 1.
  EXPECT_FLOAT_EQ(MathHelper::CircleRadius(3.1415927f), 1.0f);
  EXPECT_EQ(MathHelper::CircleRadius(0), 0);
}

TEST(MathHelperTest, NearestToAgentTakesTheFirstOfTheNearest) {
  struct Spot {
    std::string name;
    Vector3 at;
  };
  const auto position = [](const Spot& spot) { return spot.at; };
  EXPECT_FALSE(MathHelper::NearestToAgent2D<Spot>({}, {}, position).has_value());
  const std::vector<Spot> spots = {{"far", {9, 0, 9}}, {"left", {-1, 5, 0}}, {"right", {1, -5, 0}}};
  // On the ground "left" and "right" are both 1 away, whatever their heights and the agent's 100,
  // so the earlier entry wins the tie.
  EXPECT_EQ(MathHelper::NearestToAgent2D<Spot>(spots, {0, 100, 0}, position)->name, "left");
}

TEST(MathHelperTest, DistanceTestsOnTheGroundPlane) {
  // 3 and 4 apart on x and z: 5 apart, height ignored.
  EXPECT_FALSE(MathHelper::DistanceLessThanBothRadiuses(Vector3{0, 0, 0}, 2, Vector3{3, 50, 4}, 3));
  // The radii must add up to more than the distance: 2 + 3 is not above 5, but 2 + 3.01 is.
  EXPECT_TRUE(MathHelper::DistanceLessThanBothRadiuses(Vector3{0, 0, 0}, 2, Vector3{3, 50, 4}, 3.01f));
  EXPECT_FALSE(MathHelper::DistanceLessThanBothRadiuses(Vector2{0, 0}, 2, Vector2{3, 4}, 3));
  EXPECT_TRUE(MathHelper::DistanceLessThanAnyRadius(Vector2{0, 0}, 6, Vector2{3, 4}, 1));
  // One radius above the distance is enough, as 6 is for 5, but an equal one does not count.
  EXPECT_FALSE(MathHelper::DistanceLessThanAnyRadius(Vector2{0, 0}, 5, Vector2{3, 4}, 5));
  EXPECT_FLOAT_EQ(MathHelper::GetDistance2D({0, 7, 0}, {3, -7, 4}), 5);
}

TEST(MathHelperTest, RandomAnglesComeFromTheEngineRange) {
  auto scripted = std::make_shared<testsupport::ScriptedRandomRange>();
  // The order matters: RandomizedRotation takes the 90 as its new y angle, and the second rotation
  // takes the 0.
  scripted->Float(90).Float(0);
  platform::EngineRandom::Set(scripted);
  EXPECT_EQ(MathHelper::RandomizedRotation({10, 20, 30}), (Vector3{10, 90, 30}));
  const Vector3 turned = MathHelper::RandomRotationAroundYWithoutParentTemplateCorrect() * Vector3::Forward();
  EXPECT_NEAR(turned.y, 1, 1e-5);  // -90 about x lifts forward to up
  EXPECT_EQ(scripted->floatCalls.size(), 2u);
  EXPECT_EQ(scripted->floatCalls[0], (testsupport::ScriptedRandomRange::FloatCall{0, 360}));
  // EngineRandom is shared by the whole process, so a script left in place would reach later
  // tests.
  platform::EngineRandom::Set(nullptr);
  const Vector3 rotated = MathHelper::RotatedVectorAroundYAxis({0, 0, 1}, 90);
  // A quarter turn about y carries forward (z) to x.
  EXPECT_NEAR(rotated.x, 1, 1e-5);
}

TEST(DistanceComparerTest, OrdersByLengthWithNaNFirst) {
  const DistanceComparer comparer;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_LT(comparer.Compare({1, 0, 0}, {0, 2, 0}), 0);
  EXPECT_EQ(comparer.Compare({0, 0, 3}, {3, 0, 0}), 0);
  EXPECT_GT(comparer.Compare({0, 0, 3}, {1, 0, 0}), 0);
  EXPECT_LT(comparer.Compare({nan, 0, 0}, {0, 0, 0}), 0);
  // NaN lengths equal each other and come before every number, which keeps the order consistent;
  // the plain < operator is false both ways for NaN.
  EXPECT_EQ(comparer.Compare({nan, 0, 0}, {0, nan, 0}), 0);
  EXPECT_GT(Distance2DComparer().Compare({2, 0}, {nan, 1}), 0);
}

}  // namespace
}  // namespace core
