/*
 * Covers how scene objects and components are held, found and arranged in a tree. Destroying is
 * separate from freeing memory: a shared pointer can still point at a destroyed object, while an
 * ObjectHandle answers null for it. Component lookups accept a class or an interface and must stay
 * right while components come and go. The tests need no tick, since the effects they check are
 * visible as soon as each call returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/platform/engine/EngineTestComponents.h"

namespace platform {
namespace {

using testing::Greeter;
using testing::IGreeter;
using testing::Marker;

class HandlesTest : public ::testing::Test {
 protected:
  Engine engine{std::make_shared<ManualClock>()};
};

TEST_F(HandlesTest, EveryHolderSeesADestroyedObjectAsGone) {
  const auto parent = SceneObject::Create("parent");
  const auto child = SceneObject::Create("child", parent);
  const auto marker = child->AddComponent<Marker>();
  const ObjectHandle<SceneObject> weakChild = child;
  const ObjectHandle<Marker> weakMarker = marker;
  ObjectHandle<SceneObject> empty;

  // Only the parent is destroyed by hand; the child and its component must follow through the
  // tree.
  parent->Destroy();

  // Strong holders keep the memory but see the destruction; weak ones let go and see it too.
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_TRUE(marker->IsDestroyed());
  EXPECT_EQ(marker->GetSceneObject(), nullptr);
  EXPECT_TRUE(weakChild.IsDestroyed());
  EXPECT_EQ(weakMarker.Get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(weakMarker));
  // A handle that never held anything answers the same as one whose object was destroyed, so
  // callers need a single check.
  EXPECT_TRUE(empty.IsDestroyed());
}

TEST_F(HandlesTest, WeakHandleNeverKeepsAnObjectAlive) {
  ObjectHandle<SceneObject> handle;
  {
    const auto object = SceneObject::Create("short-lived");
    handle = object;
    EXPECT_EQ(handle.Get(), object);
    object->Destroy();
  }
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(HandlesTest, ComponentsAreFoundByClassOrInterfaceInTheirOrder) {
  const auto object = SceneObject::Create("speaker");
  const auto marker = object->AddComponent<Marker>();
  const auto first = object->AddComponent<Greeter>("hi");
  const auto second = object->AddComponent<Greeter>("yo");

  EXPECT_EQ(object->GetComponent<IGreeter>(), first);
  ASSERT_EQ(object->GetComponents<IGreeter>().size(), 2u);
  EXPECT_EQ(object->GetComponents<IGreeter>()[1]->Greeting(), "yo");
  EXPECT_EQ(object->GetOrAddComponent<Marker>(), marker);
  // With the first match gone, the lookup moves on to the next in order of adding.
  first->Destroy();
  EXPECT_EQ(object->GetComponent<Greeter>(), second);
}

// Lookups are remembered per class asked for: each answer follows the components added, removed and
// switched off after the first ask.
TEST_F(HandlesTest, LookupsFollowComponentsAddedRemovedAndSwitchedOffAfterTheFirstAsk) {
  const auto object = SceneObject::Create("speaker");
  EXPECT_EQ(object->GetComponent<IGreeter>(), nullptr);
  const auto marker = object->AddComponent<Marker>();
  // The earlier ask found nothing, and that empty answer must neither turn into the unrelated
  // Marker nor survive the Greeter added next.
  EXPECT_EQ(object->GetComponent<IGreeter>(), nullptr);
  const auto first = object->AddComponent<Greeter>("hi");
  EXPECT_EQ(object->GetComponent<IGreeter>(), first) << "the interface of the component, not of the object";
  const auto second = object->AddComponent<Greeter>("yo");
  EXPECT_EQ(object->GetComponents<IGreeter>().size(), 2u);
  EXPECT_EQ(object->GetRunningComponents<IGreeter>().size(), 2u);

  // Switching off changes the running list alone, so the two kinds of lookup cannot share one
  // remembered answer.
  second->SetEnabled(false);
  EXPECT_EQ(object->GetRunningComponents<IGreeter>(), std::vector<std::shared_ptr<IGreeter>>{first});
  EXPECT_EQ(object->GetComponents<IGreeter>().size(), 2u) << "switched off, still there";
  first->Destroy();
  EXPECT_EQ(object->GetComponent<IGreeter>(), second);
  // One Greeter is destroyed and the other switched off, so none runs although one can still be
  // found.
  EXPECT_TRUE(object->GetRunningComponents<IGreeter>().empty());
  marker->Destroy();
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(object->GetComponent<Greeter>(), second);
}

TEST_F(HandlesTest, ChildrenSearchSkipsInactiveDescendantsUnlessAsked) {
  const auto root = SceneObject::Create("root");
  const auto hidden = SceneObject::Create("hidden", root);
  const auto shown = SceneObject::Create("shown", root);
  const auto underHidden = SceneObject::Create("under-hidden", hidden);
  for (const auto& object : {root, hidden, shown, underHidden}) object->AddComponent<Greeter>(object->Name());
  // Switched off after the components were added, so this also hides the object below it, which is
  // still active by its own flag. The search from the root then yields root and shown, against all
  // four when inactive ones are asked for.
  hidden->SetActive(false);

  std::vector<std::string> found;
  for (const auto& greeter : root->GetComponentsInChildren<IGreeter>()) found.push_back(greeter->Greeting());
  EXPECT_EQ(found, (std::vector<std::string>{"root", "shown"}));
  EXPECT_EQ(root->GetComponentsInChildren<IGreeter>(true).size(), 4u);
}

TEST_F(HandlesTest, SetParentRefusesCyclesAndMixingTemplatesWithSceneObjects) {
  const auto root = SceneObject::Create("root");
  const auto child = SceneObject::Create("child", root);
  const auto prototype = SceneObject::CreateTemplate("prototype");
  // The root would become a descendant of its own child.
  EXPECT_THROW(root->SetParent(child), ArgumentException);
  EXPECT_THROW(prototype->SetParent(root), InvalidOperationException);
  child->SetParent(nullptr);
  EXPECT_EQ(child->Parent(), nullptr);
  // The detached child becomes a root object of the scene next to its former parent, which makes
  // two. The template is not counted, as it belongs to no scene's roots.
  EXPECT_EQ(engine.Scenes().ActiveScene()->RootObjects().size(), 2u);
}

}  // namespace
}  // namespace platform
