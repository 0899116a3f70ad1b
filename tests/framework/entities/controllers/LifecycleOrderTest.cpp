/*
 * Fixes the order in which a main controller, its entity's components and the linked controllers
 * are called during Initialize and Disable. The recording classes append a name to the shared
 * LifecycleEvents list, and each case clears that list just before the part it is about, then has
 * the whole list compared. Initialize runs a created path the first time and a loaded path for an
 * entity that was initialized before, whether or not it was saved in between. A last test covers a
 * main controller that was never given an entity.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/EntityTestControllers.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {
namespace {

using Events = std::vector<std::string>;

// The helpers are public because the case lambdas call them through a reference to the fixture.
class LifecycleOrderTest : public LiveDimensions {
 public:
  // A new Hero entity in the game dimension with a recording component, its main controller linked.
  std::shared_ptr<RecordingMainController> CreatedHero() {
    auto main = ECF::CreateWithNewEntity<RecordingMainController>();
    // Added before Initialize, so that the components' place in the order shows up in the events.
    // The controller is returned uninitialized, and each case decides when to start.
    main->GetEntity()->AddOrReplace(std::make_shared<RecordingComponent>());
    return main;
  }

  // The game dimension written and read back into a fresh one, which replaces it.
  void SaveAndReloadGame() {
    const auto bytes = BinarySerializerRuntime::GetBytes({game.get()});
    // Reading gives a new Dimension with new entity objects. Pointers taken before the reload
    // still refer to the old ones, so entities have to be looked up again by guid.
    game = BinarySerializerRuntime::LoadFromBytes<Dimension>(bytes);
    // The current dimension is set apart from the member, so both have to move to the new object.
    Dimension::SetCurrent(game);
  }
};

struct LifecycleCase {
  std::string name;
  // Prepares the entity, clears the events where the interesting part starts, and acts.
  std::function<void(LifecycleOrderTest&)> run;
  // Compared as a whole, so an extra, missing or swapped event fails the case.
  Events expected;
};

TEST_F(LifecycleOrderTest, HooksRunInTheirFixedOrder) {
  const std::vector<LifecycleCase> cases{
      {"created entity without further controllers",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         LifecycleEvents().clear();
         main->Initialize();
         // The flag is already down once Initialize returns, so code that depends on a first run
         // has to ask earlier.
         EXPECT_FALSE(main->FirstTime());
       },
       {"main.PrimeInitialization", "main.OnBeforeCreated", "component.OnAfterCreated", "main.OnAfterCreated",
        "main.FinishInitialization"}},
      {"created entity with two linked controllers",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         auto& entity = *main->GetEntity();
         // Controllers linked before Initialize wait for the main controller's run. There, every
         // Initialize comes before the first OnAfterCreated, so a controller's OnAfterCreated can
         // count on its neighbours being initialized.
         EntityBindingsUtility::GetOrCreateController<FirstProbeController>(entity);
         EntityBindingsUtility::GetOrCreateController<SecondProbeController>(entity);
         LifecycleEvents().clear();
         main->Initialize();
       },
       {"main.PrimeInitialization", "first.Initialize", "second.Initialize", "main.OnBeforeCreated",
        "component.OnAfterCreated", "first.OnAfterCreated", "second.OnAfterCreated", "main.OnAfterCreated",
        "main.FinishInitialization"}},
      {"controller linked by another's Initialize misses this run's later hooks",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         EntityBindingsUtility::GetOrCreateController<LinkingProbeController>(*main->GetEntity());
         LifecycleEvents().clear();
         main->Initialize();
         // The second controller is linked by now but has no event: the run covers only the
         // controllers that were linked when it began.
         EXPECT_NE(EntityBindingsUtility::GetExistingController<SecondProbeController>(*main->GetEntity()), nullptr);
       },
       {"main.PrimeInitialization", "linking.Initialize", "main.OnBeforeCreated", "component.OnAfterCreated",
        "linking.OnAfterCreated", "main.OnAfterCreated", "main.FinishInitialization"}},
      {"controller added with GetOrInit during play is initialized at once and recorded once",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         main->Initialize();
         auto& entity = *main->GetEntity();
         LifecycleEvents().clear();
         // The entity is already initialized, so GetOrInit runs both hooks itself at once. The
         // repeated call finds the controller, runs no hook and adds no second alias to the
         // record.
         const auto first = entity.GetOrInit<FirstProbeController>();
         EXPECT_EQ(entity.GetOrInit<FirstProbeController>(), first);
         EXPECT_EQ(entity.GetExisting<FirstProbeController>(), first);
         EXPECT_EQ(entity.Get<InitializedComponent>()->initializedControllers,
                   std::vector<TypeAlias>{FirstProbeController::Alias});
       },
       {"first.Initialize", "first.OnAfterCreated"}},
      {"loaded entity gets its recorded controllers back on the loaded path",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         main->Initialize();
         main->GetEntity()->GetOrInit<FirstProbeController>();
         main->GetEntity()->GetOrInit<SecondProbeController>();
         // The guid is the one thing carried over the reload, since it finds the same entity in
         // the new dimension.
         const std::int32_t guid = main->GetEntity()->Guid();
         main.reset();
         t.SaveAndReloadGame();
         LifecycleEvents().clear();
         const auto loaded = t.game->GetEntityById(guid);
         // A failed ASSERT returns from this lambda only; the loop still compares the events and
         // goes on to the next case.
         ASSERT_NE(loaded, nullptr);
         // Loading restores the entity and its record but no main controller. MainController
         // creates that below, and its Initialize brings back the recorded controllers in their
         // recorded order, first and then second.
         EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*loaded), nullptr);
         EntityBindingsUtility::MainController(*loaded)->Initialize();
       },
       {"main.PrimeInitialization", "first.Initialize", "second.Initialize", "main.OnBeforeLoaded",
        "component.OnAfterLoaded", "first.OnAfterLoaded", "second.OnAfterLoaded", "main.OnAfterLoaded",
        "main.FinishInitialization"}},
      {"a second Initialize takes the loaded path",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         main->Initialize();
         LifecycleEvents().clear();
         // Nothing was saved or loaded here: the first run alone is enough to make the entity
         // count as loaded from then on.
         main->Initialize();
       },
       {"main.PrimeInitialization", "main.OnBeforeLoaded", "component.OnAfterLoaded", "main.OnAfterLoaded",
        "main.FinishInitialization"}},
      {"disable goes by priority, ties in link order, and runs once",
       [](LifecycleOrderTest& t) {
         auto main = t.CreatedHero();
         auto& entity = *main->GetEntity();
         // The link order is priority0, first, priority100, logic, second, and the disable order
         // is priority100, logic, first, second, priority0. Higher priorities go first; first and
         // second tie, so they keep their link order.
         EntityBindingsUtility::GetOrCreateController<LastToDisableController>(entity);
         EntityBindingsUtility::GetOrCreateController<FirstProbeController>(entity);
         EntityBindingsUtility::GetOrCreateController<FirstToDisableController>(entity);
         RecordingLogic asset;
         asset.setting = 5;
         // The logic passed in serves as a template: the entity gets its own copy with setting 5,
         // and the asset stays without an entity.
         const auto logic = EntityBindingsUtility::GetOrCreateController<RecordingLogic>(entity, asset);
         EXPECT_EQ(logic->setting, 5);
         EXPECT_EQ(logic->GetEntity(), main->GetEntity());
         EXPECT_EQ(asset.GetEntity(), nullptr);
         EntityBindingsUtility::GetOrCreateController<SecondProbeController>(entity);
         main->Initialize();
         LifecycleEvents().clear();
         entity.Disable();
         // The entity's Disable has already gone through the main controller, so this second call
         // must add no events.
         main->Disable();
         EXPECT_EQ(EntityBindingsUtility::ExistingMainController(entity), nullptr);
         EXPECT_FALSE(EntityBindingsUtility::GetAllControllersExceptMain(entity).has_value());
         // An entity with a main controller loses its controllers but stays in its dimension,
         // unlike the one in the next case.
         EXPECT_EQ(t.game->GetEntityById(entity.Guid()).get(), &entity);
       },
       {"priority100.Disable", "logic.Disable", "first.Disable", "second.Disable", "priority0.Disable",
        "main.DisableClearEvents"}},
      {"an entity without main controller is disabled by priority and leaves its dimension",
       [](LifecycleOrderTest& t) {
         // The local pointer keeps the entity alive after it leaves the dimension, so it can still
         // be asked for its controllers.
         auto entity = std::make_shared<Entity>();
         t.game->AddEntity(entity);
         EntityBindingsUtility::GetOrCreateController<FirstProbeController>(*entity);
         EntityBindingsUtility::GetOrCreateController<LastToDisableController>(*entity);
         EntityBindingsUtility::GetOrCreateController<FirstToDisableController>(*entity);
         LifecycleEvents().clear();
         entity->Disable();
         EXPECT_EQ(t.game->GetEntityById(entity->Guid()), nullptr);
         EXPECT_FALSE(EntityBindingsUtility::GetAllControllersExceptMain(*entity).has_value());
       },
       {"priority100.Disable", "first.Disable", "priority0.Disable"}},
  };

  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    game = std::make_shared<Dimension>(DimensionName::Game);
    Dimension::SetCurrent(game);
    // Cleared after the old dimension is replaced, so that anything recorded by then cannot reach
    // the next case.
    LifecycleEvents().clear();
    testCase.run(*this);
    EXPECT_EQ(LifecycleEvents(), testCase.expected);
  }
}

// Needs no live dimensions, because each call has to fail before it touches an entity.
TEST(MainControllerTest, WithoutAnEntityTheLifecycleRaisesClearly) {
  const auto controller = std::make_shared<QuietMainController>();
  // The refused null leaves the controller without an entity, which is the state the loop below
  // relies on.
  EXPECT_THROW(controller->SetEntity(nullptr), platform::ArgumentException);
  // The name is also the last word of the expected message, as in "SetEntity must come before
  // Disable", so it has to match the method exactly.
  for (const auto& [name, operation] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"Initialize", [&] { controller->Initialize(); }},
           {"Disable", [&] { controller->Disable(); }},
           {"FirstTimeInitialization", [&] { (void)controller->FirstTimeInitialization(); }}}) {
    try {
      operation();
      ADD_FAILURE() << name;
    } catch (const platform::InvalidOperationException& error) {
      EXPECT_EQ(std::string(error.what()), "QuietMainController has no entity: SetEntity must come before " + name);
    }
  }
}

}  // namespace
}  // namespace core::testing
