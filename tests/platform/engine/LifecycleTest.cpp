/*
 * Fixes the order in which component hooks run. Components write their label and hook name to one
 * shared log, and each test compares the whole log, so an extra, missing or misplaced call fails.
 * Created and enabled run at once on an active object, started and update run inside a tick, and
 * disabled and destroyed run when the component is stopped or removed. Other tests change the tree
 * from inside a hook, and the last one covers the engine's own shutdown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/platform/engine/EngineTestComponents.h"

namespace platform {
namespace {

using testing::RecordingComponent;
using Log = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingComponent> Add(const std::shared_ptr<SceneObject>& object, const std::string& label) {
    return object->AddComponent<RecordingComponent>(log, label);
  }

  Engine engine{std::make_shared<ManualClock>()};
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(LifecycleTest, HooksRunInLifecycleOrder) {
  const auto object = SceneObject::Create("hero");
  const auto component = Add(object, "c");
  EXPECT_EQ(*log, (Log{"c.created", "c.enabled"}));
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  component->SetEnabled(false);
  object->Destroy();
  // Started comes once, in the first tick and ahead of that tick's update. Destroy adds no second
  // disabled entry, since the component was already switched off.
  EXPECT_EQ(*log, (Log{"c.created", "c.enabled", "c.started", "c.update", "c.update", "c.disabled", "c.destroyed"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWaitForItsActivation) {
  const auto object = SceneObject::Create("box");
  object->SetActive(false);
  const auto component = Add(object, "c");
  engine.Tick(0.1f);
  EXPECT_TRUE(log->empty());
  object->SetActive(true);
  engine.Tick(0.1f);
  object->SetActive(false);
  EXPECT_EQ(*log, (Log{"c.created", "c.enabled", "c.started", "c.update", "c.disabled"}));
}

TEST_F(LifecycleTest, DestroyingAComponentThatNeverRanCallsNoHook) {
  const auto object = SceneObject::Create("box");
  object->SetActive(false);
  const auto component = Add(object, "c");
  // Created never ran, so destroyed must not run either: the two hooks come as a pair.
  component->Destroy();
  EXPECT_TRUE(log->empty());
  EXPECT_TRUE(component->IsDestroyed());
  EXPECT_TRUE(object->Components().empty());
}

TEST_F(LifecycleTest, ParentDeactivationStopsChildrenAndReactivationResumesThem) {
  const auto parent = SceneObject::Create("parent");
  const auto child = SceneObject::Create("child", parent);
  Add(child, "child");
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  // Created is not repeated on reactivation; only enabled runs again. The child's own flag stayed
  // true throughout, which is why switching the parent back on is enough.
  EXPECT_EQ(*log, (Log{"child.created", "child.enabled", "child.disabled", "child.enabled"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNextOne) {
  const auto object = SceneObject::Create("spawner");
  const auto spawner = Add(object, "spawner");
  bool spawned = false;
  // Adds a component while the frame is walking through them. Its created and enabled hooks run on
  // the spot, but started and update wait for the second tick, where late.started comes before
  // spawner.update because starts are handled ahead of updates.
  spawner->onUpdate = [&] {
    if (!spawned) Add(object, "late");
    spawned = true;
  };
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_EQ(*log, (Log{"spawner.created", "spawner.enabled", "spawner.started", "spawner.update", "late.created",
                       "late.enabled", "late.started", "spawner.update", "late.update"}));
}

TEST_F(LifecycleTest, ComponentDestroyedByAnotherDuringAFrameGetsNoMoreUpdates) {
  const auto object = SceneObject::Create("pair");
  const auto killer = Add(object, "killer");
  const auto victim = Add(object, "victim");
  engine.Tick(0.1f);
  log->clear();
  // The killer was added first and so updates first; the victim is destroyed before its turn in
  // the same frame and must be skipped. Destroying it again in the next frame adds nothing to the
  // log.
  killer->onUpdate = [&] { victim->Destroy(); };
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_EQ(*log, (Log{"killer.update", "victim.disabled", "victim.destroyed", "killer.update"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectStopsTheWholeTreeBeforeDestroyingIt) {
  const auto root = SceneObject::Create("root");
  const auto child = SceneObject::Create("child", root);
  Add(root, "root");
  Add(child, "child");
  log->clear();
  root->Destroy();
  // Two passes over the tree, parent first in each: a destroyed hook can therefore count on every
  // component of the tree being stopped already.
  EXPECT_EQ(*log, (Log{"root.disabled", "child.disabled", "root.destroyed", "child.destroyed"}));
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_TRUE(engine.Scenes().ActiveScene()->RootObjects().empty());
}

TEST_F(LifecycleTest, HookThatDeactivatesItsOwnObjectIsAnsweredConsistently) {
  const auto object = SceneObject::Create("shy");
  object->SetActive(false);
  const auto first = Add(object, "first");
  Add(object, "second");
  // Calls SetActive(false) while SetActive(true) is still working through the components. The
  // first one was already enabled and so gets its disabled hook.
  first->onEnabled = [&] { object->SetActive(false); };
  object->SetActive(true);
  // By the time the second component's turn came its object was inactive again: it never ran.
  EXPECT_EQ(*log, (Log{"first.created", "first.enabled", "first.disabled"}));
  EXPECT_FALSE(first->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyedObjectRefusesNewChildrenAndComponents) {
  const auto object = SceneObject::Create("gone");
  object->Destroy();
  EXPECT_THROW(SceneObject::Create("child", object), InvalidOperationException);
  EXPECT_THROW(Add(object, "late"), InvalidOperationException);
  object->Destroy();  // again: nothing
}

TEST(EngineShutdownTest, StopsAndDestroysWhatIsLoadedAndAllowsTheNextEngine) {
  // Lives outside the block because the last two hooks are written while the engine is being
  // destroyed.
  auto log = std::make_shared<Log>();
  {
    Engine engine(std::make_shared<ManualClock>());
    // The test keeps no pointer to the object, so its disabled and destroyed entries show that the
    // engine cleans up what is loaded.
    SceneObject::Create("kept")->AddComponent<RecordingComponent>(log, "c");
    // One engine at a time: the failed attempt must leave the running one as the current engine.
    EXPECT_THROW(Engine(std::make_shared<ManualClock>()), InvalidOperationException);
    EXPECT_EQ(&Engine::Current(), &engine);
  }
  // No tick was made, hence no started entry between enabled and disabled.
  EXPECT_EQ(*log, (Log{"c.created", "c.enabled", "c.disabled", "c.destroyed"}));
  EXPECT_FALSE(Engine::Exists());
  EXPECT_THROW(Engine::Current(), InvalidOperationException);
  EXPECT_THROW(SceneObject::Create("orphan"), InvalidOperationException);
}

}  // namespace
}  // namespace platform
