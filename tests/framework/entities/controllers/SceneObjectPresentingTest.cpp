/*
 * Follows one scene object through its time with an entity: made from a template during
 * Initialize, linked with its behaviours, moved through the controller, and let go by Disable or
 * by its own destruction. The fixture prepares the template and an uninitialized controller, so
 * each test calls Initialize itself when it needs the object. The checks read the link from both
 * ends, from the entity to the object and from the object's marker component back to the entity.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/SceneObjectId.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {
namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

// The values have been through rotation arithmetic in floating point, so they are compared with a
// tolerance instead of for equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Two rotations are the same when they turn the axes alike (a quaternion and its negation included).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  // Two axes are enough: a rotation that takes both forward and up to the right place also fixes
  // the third axis.
  ExpectNear(actual * Vector3::Forward(), expected * Vector3::Forward());
  ExpectNear(actual * Vector3::Up(), expected * Vector3::Up());
}

// A Custom entity whose InitSceneObject makes an instance of the template it is given and links it.
class InstancingMainController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Pet;
  InstancingMainController() = default;
  explicit InstancingMainController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }

  // Has to be set before Initialize, because InitSceneObject dereferences it without a check.
  std::shared_ptr<platform::SceneObject> sceneObjectTemplate;

 protected:
  // Runs within Initialize when the entity's record asks for a scene object in Custom mode; SetUp
  // sets both fields.
  void InitSceneObject() override {
    const auto instance = platform::SceneObject::Instantiate(*sceneObjectTemplate);
    // Behaviours on inactive objects are not linked, so the instance has to be active for the one
    // on its root to be found.
    instance->SetActive(true);
    EntityBindingsUtility::LinkSceneObject(*e, instance);
  }
};

// A template "Cat": a behaviour on its root, another on an active child and one on an inactive child.
class SceneObjectPresentingTest : public LiveDimensions {
 protected:
  void SetUp() override {
    LiveDimensions::SetUp();
    const auto root = SceneObject::CreateTemplate("Cat");
    root->AddComponent<RecordingBehaviour>();
    // Tail is created before Ghost, and the tests rely on that order when they read Children()[0]
    // and Children()[1].
    SceneObject::Create("Tail", root)->AddComponent<OtherBehaviour>();
    const auto hidden = SceneObject::Create("Ghost", root);
    hidden->AddComponent<RecordingBehaviour>();
    hidden->SetActive(false);
    cat = ECF::CreateWithNewEntity<InstancingMainController>();
    cat->sceneObjectTemplate = root;
    // The factory has already given the entity this record. Changing it here, before any
    // Initialize, is what makes the controller call InitSceneObject.
    const auto record = cat->GetEntity()->Get<InitializedComponent>();
    record->involveSceneObject = true;
    record->mode = SceneObjectInitializationMode::Custom;
  }

  // Declared before the controller, so it is destroyed after it and the engine still exists while
  // the controller goes away.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::shared_ptr<InstancingMainController> cat;
};

TEST_F(SceneObjectPresentingTest, InitializationLinksTheInstanceAndTheBehavioursOfItsActiveObjects) {
  platform::LogCapture log;
  cat->Initialize();
  const EntityPtr& entity = cat->GetEntity();
  const auto instance = cat->SceneObject();
  ASSERT_NE(instance, nullptr);
  EXPECT_FALSE(instance->IsTemplate());
  EXPECT_EQ(EntityBindingsUtility::Entity(*instance), entity);
  EXPECT_EQ(instance->GetComponent<SceneObjectId>()->entityId, entity->Guid());
  // The marker is put on the instance alone. The template stays unmarked and can serve for further
  // instances.
  EXPECT_EQ(cat->sceneObjectTemplate->GetComponent<SceneObjectId>(), nullptr);

  const auto rootBehaviour = instance->GetComponent<RecordingBehaviour>();
  const auto tailBehaviour = instance->Children()[0]->GetComponent<OtherBehaviour>();
  const auto ghostBehaviour = instance->Children()[1]->GetComponent<RecordingBehaviour>();
  const auto linked = EntityBindingsUtility::GetAllControllersExceptMain(*entity);
  ASSERT_TRUE(linked.has_value());
  // The root's behaviour comes before the child's, and Ghost's is missing because its object is
  // inactive.
  EXPECT_EQ(*linked, (std::vector<EntityControllerPtr>{rootBehaviour, tailBehaviour}));
  EXPECT_EQ(rootBehaviour->GetEntity(), entity);
  EXPECT_EQ(tailBehaviour->GetEntity(), entity);
  EXPECT_EQ(ghostBehaviour->GetEntity(), nullptr);
  EXPECT_EQ(tailBehaviour->SceneObject(), instance->Children()[0]);
  // A component answers the entity of the marker on its own object only.
  EXPECT_EQ(EntityBindingsUtility::Entity(*rootBehaviour), entity);
  EXPECT_EQ(EntityBindingsUtility::Entity(*tailBehaviour), nullptr);
  // The instance carries two RecordingBehaviour components, yet the events appear once: only the
  // one on the root was linked and initialized.
  EXPECT_EQ(LifecycleEvents(), (std::vector<std::string>{"behaviour.Initialize", "behaviour.OnAfterCreated"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneObjectPresentingTest, PositionAndRotationAreTheWorldPlacementOfTheObject) {
  // Before Initialize there is no scene object, so there is no placement to read or change, and
  // both calls raise.
  EXPECT_THROW(cat->Position(), platform::InvalidOperationException);
  EXPECT_THROW(cat->SetRotation(Quaternion::Identity()), platform::InvalidOperationException);
  cat->Initialize();
  const auto holder = SceneObject::Create("Basket");
  // A parent that is both moved and turned makes world and local values differ, so a mix-up of the
  // two cannot go unnoticed.
  holder->GetTransform().SetPosition({10, 0, 0});
  holder->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  cat->SceneObject()->SetParent(holder);

  cat->SetPosition({1, 2, 3});
  cat->SetRotation(Quaternion::Euler(0, 30, 0));
  ExpectNear(cat->Position(), {1, 2, 3});
  ExpectSameRotation(cat->Rotation(), Quaternion::Euler(0, 30, 0));
  // Kept in the world, so the local values are relative to the turned, moved parent.
  ExpectSameRotation(cat->GetTransform().LocalRotation(), Quaternion::Euler(0, -60, 0));
  // Seen from the parent at x = 10, the world position (1, 2, 3) is (-9, 2, 3). Undoing the
  // quarter turn about the vertical axis brings the 3 into x, as 3 or -3, so the local x is at
  // least 2 away from 1.
  EXPECT_GT(std::abs(cat->GetTransform().LocalPosition().x - 1), 1.0f);
  // The addresses are compared: the controller hands out the object's own transform, not a copy,
  // so changes through either one are the same change.
  EXPECT_EQ(&cat->GetTransform(), &cat->SceneObject()->GetTransform());
}

TEST_F(SceneObjectPresentingTest, AfterDisableTheObjectAndItsComponentsShowNoEntity) {
  cat->Initialize();
  // The object, the behaviour and the entity are fetched before Disable, because the links that
  // lead to them are gone afterwards.
  const auto instance = cat->SceneObject();
  const auto rootBehaviour = instance->GetComponent<RecordingBehaviour>();
  const auto entity = cat->GetEntity();
  std::vector<SceneObjectPtr> released;
  // This releaser only notes the object and does not destroy it, so the instance can still be
  // examined below.
  SceneObjectReleaser::SetReleaser([&released](const SceneObjectPtr& sceneObject) { released.push_back(sceneObject); });
  cat->Disable();
  EXPECT_EQ(released, std::vector<SceneObjectPtr>{instance});
  EXPECT_EQ(EntityBindingsUtility::Entity(*instance), nullptr);
  EXPECT_EQ(EntityBindingsUtility::Entity(*rootBehaviour), nullptr);
  // The marker component stays on the released object but is emptied, so the object no longer
  // leads to the entity.
  EXPECT_TRUE(instance->GetComponent<SceneObjectId>()->eId.IsEmpty());
  EXPECT_EQ(EntityBindingsUtility::SceneObject(*entity), nullptr);
}

TEST_F(SceneObjectPresentingTest, WithoutAReleaserTheDisabledEntitysObjectIsDestroyed) {
  cat->Initialize();
  // This pointer keeps the object itself in memory, so it can be asked whether it was destroyed.
  const auto instance = cat->SceneObject();
  cat->Disable();
  EXPECT_TRUE(instance->IsDestroyed());
}

TEST_F(SceneObjectPresentingTest, AnObjectTheEngineDestroysWhileLinkedIsGoneForTheController) {
  cat->Initialize();
  const auto entity = cat->GetEntity();
  const auto rootBehaviour = cat->SceneObject()->GetComponent<RecordingBehaviour>();
  // Destroys the object behind the controller's back, with no Disable. Every path to it must then
  // answer null or raise, as if no object had ever been linked.
  cat->SceneObject()->Destroy();
  EXPECT_EQ(cat->SceneObject(), nullptr);
  EXPECT_EQ(EntityBindingsUtility::SceneObject(*entity), nullptr);
  EXPECT_EQ(rootBehaviour->SceneObject(), nullptr);
  EXPECT_EQ(EntityBindingsUtility::Entity(*rootBehaviour), nullptr);
  EXPECT_THROW(cat->Position(), platform::InvalidOperationException);
  // A new behaviour has to be placed on a scene object, and the entity has none left to hold it.
  EXPECT_THROW(EntityBindingsUtility::CreateBehaviourController<OtherBehaviour>(*entity), platform::InvalidOperationException);

  // The dead link does not block a new object.
  platform::LogCapture log;
  const auto replacement = SceneObject::Create("Cat again");
  // A second object is normally refused with an error while the first is linked. Here the first is
  // destroyed, so the link succeeds and nothing is logged.
  EXPECT_TRUE(EntityBindingsUtility::LinkSceneObject(*entity, replacement));
  EXPECT_EQ(cat->SceneObject(), replacement);
  EXPECT_TRUE(log.Errors().empty());
  cat->Disable();
  // The replacement is treated like the original: disabling the entity destroys it too.
  EXPECT_TRUE(replacement->IsDestroyed());
}

}  // namespace
}  // namespace core::testing
