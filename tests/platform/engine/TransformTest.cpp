/*
 * Checks how rotations, scales and parents combine into world and local placement. The tests share
 * a fixture with one parent and one child object, move them through their transforms and compare
 * the results within a small tolerance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public ::testing::Test {
 protected:
  // Members are built in order and destroyed in reverse, so the engine exists before both scene
  // objects and outlives them.
  Engine engine{std::make_shared<ManualClock>()};
  std::shared_ptr<SceneObject> parent = SceneObject::Create("parent");
  std::shared_ptr<SceneObject> child = SceneObject::Create("child", parent);
};

TEST_F(TransformTest, QuarterTurnAboutYTakesForwardToTheRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up());
  ExpectNear(Quaternion::Euler(30, 200, 10).EulerAngles(), {30, 200, 10});
}

TEST_F(TransformTest, WorldValuesComposeTheParents) {
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->GetTransform().SetLocalScale({2, 2, 2});
  child->GetTransform().SetLocalPosition({0, 0, 1});
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by 10 along
  // x.
  ExpectNear(child->GetTransform().Position(), {12, 0, 0});
  ExpectNear(child->GetTransform().Forward(), Vector3::Right());
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});

  child->GetTransform().SetPosition({10, 4, 0});
  // Setting a world position runs the same steps backwards: an offset of 4 upwards, halved by the
  // parent's scale, gives 2.
  ExpectNear(child->GetTransform().LocalPosition(), {0, 2, 0});
  ExpectNear(parent->GetTransform().InverseTransformPoint(parent->GetTransform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
  parent->GetTransform().SetPosition({5, 0, 0});
  const auto other = SceneObject::Create("other");
  other->GetTransform().SetPosition({0, 0, 3});
  child->GetTransform().SetLocalPosition({1, 0, 0});

  // Keeping the world place (6, 0, 0) under a parent at z = 3 makes the local position (6, 0, -3).
  // The next call keeps that local value, so the new parent's 5 is added to it.
  child->SetParent(other, true);
  ExpectNear(child->GetTransform().Position(), {6, 0, 0});
  child->SetParent(parent, false);
  ExpectNear(child->GetTransform().Position(), {5 + 6, 0, -3});
}

}  // namespace
}  // namespace platform
