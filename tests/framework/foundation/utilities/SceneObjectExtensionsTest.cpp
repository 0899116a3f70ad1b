/*
 * Checks helpers around scene objects: delayed calls, component lookups, canvas group switches and
 * solid textures. The fixture runs an engine on a manual clock, so time moves only when a test
 * calls Tick. The order of calls and of destruction between ticks therefore decides which delayed
 * calls still run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/utilities/SceneObjectExtensions.h"
#include "framework/foundation/utilities/TextrureCreator.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace core {
namespace {

class Tag final : public platform::EngineComponent {
 public:
  explicit Tag(std::string name = "") : name(std::move(name)) {}
  // Copies the whole component, name included.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<Tag>(*this); }
  std::string name;
};

class SceneObjectExtensionsTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the engine exists before the object and its component are
  // created.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::shared_ptr<platform::SceneObject> object = platform::SceneObject::Create("object");
  std::shared_ptr<Tag> behaviour = object->AddComponent<Tag>("own");
  std::vector<std::string> calls;
};

TEST_F(SceneObjectExtensionsTest, FrameCallsRunAtOnceForZeroAndNextFrameForOne) {
  // With zero frames the action runs inside this call, before any tick.
  SceneObjectExtensions::InvokeAfterFrames(behaviour, [&] { calls.push_back("zero"); }, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));
  SceneObjectExtensions::InvokeAfterFrames(behaviour, [&] { calls.push_back("one"); }, 1);
  // The second action is still waiting here, as no tick has passed since it was queued.
  EXPECT_EQ(calls.size(), 1u);
  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"zero", "one"}));
}

TEST_F(SceneObjectExtensionsTest, TimedCallIsDroppedWithItsComponentOrItsDeactivatedObject) {
  const auto other = platform::SceneObject::Create("other");
  const auto otherBehaviour = other->AddComponent<Tag>();
  SceneObjectExtensions::InvokeAfterTime(behaviour, [&] { calls.push_back("destroyed owner"); }, 0.5f);
  SceneObjectExtensions::InvokeAfterTime(otherBehaviour, [&] { calls.push_back("deactivated owner"); }, 0.5f);
  // This call names no owner, so neither of the losses below can cancel it.
  SceneObjectExtensions::ExecuteAfterTime([&] { calls.push_back("free"); }, 0.5f);
  // The first tick leaves all three calls pending at 0.3 of 0.5 seconds. The owners are lost in
  // between, and the second tick brings the total to 0.6, past the due time.
  engine.Tick(0.3f);
  behaviour->Destroy();
  other->SetActive(false);
  engine.Tick(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
}

TEST_F(SceneObjectExtensionsTest, ParentLookupsStopWhereTheyPromise) {
  const auto child = platform::SceneObject::Create("child", object);
  const auto grandchild = platform::SceneObject::Create("grandchild", child);
  const auto grandchildTag = grandchild->AddComponent<Tag>("grandchild");

  // Only the object itself and its direct parent are looked at.
  EXPECT_EQ(SceneObjectExtensions::GetComponentOrInDirectParent<Tag>(grandchild), grandchildTag);
  // The child has no Tag at this point, so the one on its parent is found.
  EXPECT_EQ(SceneObjectExtensions::GetComponentOrInDirectParent<Tag>(child)->name, "own");
  const auto great = platform::SceneObject::Create("great", grandchild);
  const auto greatTag = great->AddComponent<Tag>("great");
  grandchildTag->Destroy();
  // Neither the grandchild nor its parent has a Tag now. "own" sits two levels up, out of reach,
  // and the Tag on "great" below is not considered.
  EXPECT_EQ(SceneObjectExtensions::GetComponentOrInDirectParent<Tag>(grandchild), nullptr);

  // Ancestors only: the component's own object does not count.
  EXPECT_EQ(SceneObjectExtensions::GetInUpperHierarchy<Tag>(greatTag)->name, "own");
  EXPECT_EQ(SceneObjectExtensions::GetInUpperHierarchy<Tag>(behaviour), nullptr);

  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Tag>(behaviour), behaviour);
  // The child has no Tag of its own, so one is added although its parent has one; the count below
  // shows that it was added once.
  EXPECT_NE(SceneObjectExtensions::GetOrAddComponent<Tag>(child), nullptr);
  EXPECT_EQ(child->GetComponents<Tag>().size(), 1u);
}

TEST_F(SceneObjectExtensionsTest, CanvasGroupsShowAndHideWithInteractionAndRays) {
  platform::CanvasGroup group;
  // Show ends at 1 and does not bring back this earlier value.
  group.alpha = 0.4f;
  SceneObjectExtensions::Hide(group);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksRaycasts);
  SceneObjectExtensions::Show(group);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(SceneObjectExtensionsTest, ASolidColourTextureHasEveryPixelOfTheColour) {
  const auto texture = TextrureCreator::SolidColorTexture({1, 0, 0, 0.5f}, 3);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(texture->Version(), 1u) << "applied";
  // Each pixel takes four bytes, with red first and alpha last, hence the step of 4.
  for (std::size_t i = 0; i < texture->Pixels().size(); i += 4) {
    EXPECT_EQ(texture->Pixels()[i], 255);
    EXPECT_EQ(texture->Pixels()[i + 1], 0);
    // 0.5 * 255 is 127.5, which is rounded up.
    EXPECT_EQ(texture->Pixels()[i + 3], 128);
  }
  EXPECT_THROW(TextrureCreator::SolidColorTexture({1, 1, 1, 1}, 0), platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace core
