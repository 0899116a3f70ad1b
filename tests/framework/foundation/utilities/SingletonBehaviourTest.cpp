/*
 * Checks that one live Manager at a time is handed out by the static Instance(). A later duplicate
 * destroys itself, a destroyed instance is given up for a new one, and a manager on an inactive
 * object stays unknown until that object is activated. The tests never tick the engine, so these
 * changes must take effect within the calls themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace core {
namespace {

// Passes itself as the template argument, so Instance() returns a Manager without a cast.
class Manager final : public SingletonBehaviour<Manager> {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<Manager>(*this); }
};

class SingletonBehaviourTest : public ::testing::Test {
 protected:
  // Each test has a new engine while Instance() is static, so a manager from an earlier test must
  // not show up in a later one.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

TEST_F(SingletonBehaviourTest, SecondComponentDestroysItselfAndLeavesItsObject) {
  const auto first = platform::SceneObject::Create("first");
  const auto second = platform::SceneObject::Create("second");
  const auto kept = first->AddComponent<Manager>();
  const auto duplicate = second->AddComponent<Manager>();
  // The duplicate is already destroyed when AddComponent returns, so callers can receive a dead
  // component.
  EXPECT_TRUE(duplicate->IsDestroyed());
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_TRUE(second->Components().empty());
  EXPECT_EQ(Manager::Instance(), kept);
}

TEST_F(SingletonBehaviourTest, DestroyedInstanceIsLookedUpAfresh) {
  const auto first = platform::SceneObject::Create("first");
  first->AddComponent<Manager>()->Destroy();
  EXPECT_EQ(Manager::Instance(), nullptr);
  const auto second = platform::SceneObject::Create("second");
  const auto replacement = second->AddComponent<Manager>();
  EXPECT_FALSE(replacement->IsDestroyed());
  EXPECT_EQ(Manager::Instance(), replacement);
}

TEST_F(SingletonBehaviourTest, InstanceOnAnInactiveObjectIsNotFoundUntilItRuns) {
  const auto object = platform::SceneObject::Create("sleeping");
  object->SetActive(false);
  const auto manager = object->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr);
  object->SetActive(true);
  EXPECT_EQ(Manager::Instance(), manager);
}

// Uses no fixture and so creates no engine; the lookup must then give null instead of failing.
TEST(SingletonBehaviourWithoutEngineTest, GivesNothing) { EXPECT_EQ(Manager::Instance(), nullptr); }

}  // namespace
}  // namespace core
