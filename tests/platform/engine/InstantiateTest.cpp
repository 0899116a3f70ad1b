/*
 * Follows a template from creation to a live copy. Components on a template run no hooks, and
 * objects created under it become templates too. Instantiate copies the whole tree, values
 * included, and without a given parent the tested copy stays inactive until the caller switches it
 * on, which is when its hooks first run. Recorded hook names in a shared log show what ran and
 * when.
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

using testing::Marker;
using testing::RecordingComponent;
using Log = std::vector<std::string>;

class InstantiateTest : public ::testing::Test {
 protected:
  Engine engine{std::make_shared<ManualClock>()};
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(InstantiateTest, TemplateComponentsNeverRun) {
  const auto prototype = SceneObject::CreateTemplate("card");
  prototype->AddComponent<RecordingComponent>(log, "template");
  SceneObject::Create("slot", prototype);
  engine.Tick(0.1f);
  EXPECT_TRUE(log->empty());
  EXPECT_TRUE(prototype->IsTemplate());
  EXPECT_TRUE(prototype->Children()[0]->IsTemplate());
  EXPECT_EQ(engine.Scenes().FindFirstObjectOfType<RecordingComponent>(), nullptr);
}

TEST_F(InstantiateTest, CopyIsAnInactiveDeepCopyThatRunsOnlyWhenActivated) {
  const auto prototype = SceneObject::CreateTemplate("card");
  const auto prototypeMarker = prototype->AddComponent<Marker>();
  // Set before copying, so that 7 in the copy proves that the value was carried over and not just
  // the component's type.
  prototypeMarker->value = 7;
  prototype->AddComponent<RecordingComponent>(log, "copy");
  const auto prototypeChild = SceneObject::Create("icon", prototype);
  prototypeChild->SetActive(false);
  prototypeChild->GetTransform().SetLocalPosition({1, 2, 3});

  const auto copy = SceneObject::Instantiate(*prototype);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(copy->Name(), "card");
  ASSERT_EQ(copy->Children().size(), 1u);
  const auto copyChild = copy->Children()[0];
  // The child's own inactive flag is copied, so activating the copy's root would not show the
  // icon.
  EXPECT_FALSE(copyChild->ActiveSelf());
  EXPECT_EQ(copyChild->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));

  const auto copyMarker = copy->GetComponent<Marker>();
  ASSERT_NE(copyMarker, nullptr);
  EXPECT_NE(copyMarker, prototypeMarker);
  EXPECT_EQ(copyMarker->value, 7);
  // Writing to the copy and reading 7 from the template shows that the two share no state.
  copyMarker->value = 9;
  EXPECT_EQ(prototypeMarker->value, 7);
  EXPECT_EQ(copyMarker->GetSceneObject(), copy);

  engine.Tick(0.1f);
  EXPECT_TRUE(log->empty());
  copy->SetActive(true);
  // No started entry yet: activation runs created and enabled at once, while started needs a tick.
  EXPECT_EQ(*log, (Log{"copy.created", "copy.enabled"}));
  EXPECT_TRUE(prototype->ActiveSelf());
}

TEST_F(InstantiateTest, CopyGoesUnderItsParentAtTheGivenWorldPlace) {
  const auto prototype = SceneObject::CreateTemplate("tree");
  const auto parent = SceneObject::Create("forest");
  parent->GetTransform().SetPosition({10, 0, 0});
  const auto copy = SceneObject::Instantiate(*prototype, {12, 0, 5}, Quaternion::Euler(0, 90, 0), parent);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->GetScene(), parent->GetScene());
  // The given place is in world space, so the local x under a parent at x = 10 is 12 - 10 = 2.
  EXPECT_NEAR(copy->GetTransform().LocalPosition().x, 2, 1e-5);
  EXPECT_NEAR(copy->GetTransform().Position().z, 5, 1e-5);
}

TEST_F(InstantiateTest, ComponentThatCannotCopyItselfIsReported) {
  class BadClone final : public EngineComponent {
   public:
    // Returns a component of another class than its own, which Instantiate must detect instead of
    // handing out a copy with the wrong component.
    std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Marker>(); }
  };
  const auto prototype = SceneObject::CreateTemplate("broken");
  prototype->AddComponent<BadClone>();
  EXPECT_THROW(SceneObject::Instantiate(*prototype), InvalidOperationException);
}

}  // namespace
}  // namespace platform
