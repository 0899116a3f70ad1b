/*
 * Runs the states that initialise, create, disable or build the entities of a dimension and checks
 * them through the controller event log and the entity lists. The fixture registers two dimensions
 * as the live Game and GameTemp and makes Game the current one. Tests fill them with typed
 * entities, run a state as a one-step sequence and read the outcome as soon as the run returns.
 * The event log is shared by all controllers, so it is cleared before each test and again where
 * preparation would leave entries in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/dimensions/CreateEntitiesWithEntityBuildersState.h"
#include "framework/services/dimensions/DisableAllControllersInDimension.h"
#include "framework/services/dimensions/DisableMainControllersForEntityTypes.h"
#include "framework/services/dimensions/InitMainControllersForEntityTypes.h"
#include "framework/services/dimensions/InitOrCreate.h"
#include "framework/services/dimensions/LoadSceneState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/core/LogCapture.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

class DimensionStates : public ::testing::Test {
 protected:
  void SetUp() override {
    ControllerEvents().clear();
    // The source lambdas read the fixture's members at each call, so a dimension pointer replaced
    // later is picked up without registering again.
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
    DimensionsUtility::SetSource(DimensionName::GameTemp, [this] { return gameTemp; });
    DimensionsUtility::SetBrokerSource(DimensionName::Game, [this] { return broker; });
    DimensionsUtility::SetBrokerSource(DimensionName::GameTemp, [this] { return broker; });
    Dimension::SetCurrent(game);
  }
  void TearDown() override {
    // The sources capture this fixture, so they have to go before it is destroyed. The current
    // dimension is global too and would otherwise reach the next test.
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
  }

  // Without a dimension the entity goes to Game. Its type is attached before it joins, so the
  // dimension never receives it untyped.
  EntityPtr Added(TypeAlias type, const std::shared_ptr<Dimension>& dimension = nullptr) {
    auto entity = std::make_shared<Entity>();
    entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    (dimension ? dimension : game)->AddEntity(entity);
    return entity;
  }
  static SequenceSSMPtr Run(const StackStatePtr& state) { return SequenceSSM::CreateAndRun({state}); }

  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
};

TEST_F(DimensionStates, StrictInitializationFailsOnATypeWithoutEntitiesAfterTheTypesBefore) {
  Added(TypeAlias::Npc);
  Added(TypeAlias::Npc);
  // Types are handled in the given order: both Npc entities are initialised before the missing Pet
  // fails the state, and that work is not undone. The error message names the missing type and the
  // dimension searched.
  SequenceSSMPtr strict = Run(std::make_shared<InitMainControllersForEntityTypes>(true, std::vector{TypeAlias::Npc, TypeAlias::Pet}));
  EXPECT_EQ(ControllerEvents(), (std::vector<std::string>{"init 10000", "init 10001"}));
  ASSERT_TRUE(strict->IsFailed());
  EXPECT_EQ(strict->Error()->code, AppErrors::NoEntityWithType);
  EXPECT_EQ(strict->Error()->message, "Pet, Game");

  // With the strict flag off, the same lack of a Pet counts as success.
  SequenceSSMPtr lenient = Run(std::make_shared<InitMainControllersForEntityTypes>(gameTemp, false, std::vector{TypeAlias::Pet}));
  EXPECT_TRUE(lenient->IsCompleted());
}

TEST_F(DimensionStates, AStateBuiltWithoutADimensionKeepsTheOneCurrentAtItsFirstEntry) {
  // No dimension is passed, and Game is current while the state is built. Game has no Pet during
  // the first run, so the first event can only come from GameTemp.
  auto state = std::make_shared<InitMainControllersForEntityTypes>(false, std::vector{TypeAlias::Pet});
  Added(TypeAlias::Pet, gameTemp);
  Dimension::SetCurrent(gameTemp);
  Run(state);
  Dimension::SetCurrent(game);
  Added(TypeAlias::Pet, game);
  Run(state);
  EXPECT_EQ(ControllerEvents(), (std::vector<std::string>{"init 10000", "init 10000"})) << "both times the GameTemp pet";
}

TEST_F(DimensionStates, InitOrCreateInitializesTheFirstOrMakesExactlyOne) {
  Added(TypeAlias::Npc);
  Added(TypeAlias::Npc);
  // Two Npc entities exist, yet only the first, 10000, is initialised and none is added.
  EXPECT_TRUE(Run(std::make_shared<InitOrCreate>(TypeAlias::Npc))->IsCompleted());
  EXPECT_EQ(ControllerEvents(), (std::vector<std::string>{"init 10000"}));

  ControllerEvents().clear();
  // GameTemp has no Pet, so one is made there and initialised. Ids are counted per dimension,
  // which is why it is 10000 again although Game already uses that id.
  Run(std::make_shared<InitOrCreate>(TypeAlias::Pet, gameTemp));
  // Stops the test here on an empty result, because front() below needs an element.
  ASSERT_EQ(gameTemp->GetEntitiesByType(TypeAlias::Pet).size(), 1u);
  EXPECT_EQ(ControllerEvents(), (std::vector<std::string>{"init 10000"}));
  EXPECT_NE(EntityBindingsUtility::ExistingMainController(*gameTemp->GetEntitiesByType(TypeAlias::Pet).front()), nullptr);
}

TEST_F(DimensionStates, DisablingByTypeGoesFromTheLastEntityAndMayDestroyThemAll) {
  const EntityPtr first = Added(TypeAlias::Npc);
  const EntityPtr second = Added(TypeAlias::Npc);
  Added(TypeAlias::Npc);  // without a controller
  const EntityPtr pet = Added(TypeAlias::Pet);
  // Asking for the main controller is what gives an entity one, so the third Npc, left out of this
  // list, stays without. The init events this logs are cleared before the check.
  for (const EntityPtr& entity : {first, second, pet}) EntityBindingsUtility::MainController(*entity)->Initialize();
  ControllerEvents().clear();

  // The flag asks for the entities to be destroyed as well. Going from the last one gives 10001
  // before 10000, and the Npc without a controller leaves no event.
  EXPECT_TRUE(Run(std::make_shared<DisableMainControllersForEntityTypes>(game, true, std::vector{TypeAlias::Npc}))->IsCompleted());
  EXPECT_EQ(ControllerEvents(), (std::vector<std::string>{"disable 10001", "disable 10000"}));
  EXPECT_TRUE(game->GetEntitiesByType(TypeAlias::Npc).empty()) << "entities without a controller go too";
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Pet).size(), 1u);

  // An explicit null is not replaced by the current dimension, so the Pet in Game survives and the
  // state still completes.
  EXPECT_TRUE(Run(std::make_shared<DisableMainControllersForEntityTypes>(nullptr, true, std::vector{TypeAlias::Pet}))->IsCompleted());
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Pet).size(), 1u) << "without a dimension nothing happens";
}

TEST_F(DimensionStates, DisableAllDisablesEveryMainControllerOfTheDimension) {
  const EntityPtr npc = Added(TypeAlias::Npc);
  const EntityPtr pet = Added(TypeAlias::Pet);
  Added(TypeAlias::Pet, gameTemp);
  EntityBindingsUtility::MainController(*npc)->Initialize();
  EntityBindingsUtility::MainController(*pet)->Initialize();
  ControllerEvents().clear();
  EXPECT_TRUE(Run(std::make_shared<DisableAllControllersInDimension>(DimensionName::Game))->IsCompleted());
  std::vector<std::string> events = ControllerEvents();
  // The order in which controllers are disabled is not promised here, so the events are sorted
  // before comparing.
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, (std::vector<std::string>{"disable 10000", "disable 10001"}));
}

TEST_F(DimensionStates, BlueprintsMakeEntitiesInTheCurrentDimensionAndMissingOnesAreLogged) {
  // The capture has to exist before the state runs to collect its error.
  platform::LogCapture log;
  auto blueprint = std::make_shared<EntityBuilder>();
  // The null entry in the middle costs one log line and does not stop the one after it. The same
  // builder listed twice gives two entities.
  auto state = std::make_shared<CreateEntitiesWithEntityBuildersState>(
      std::vector<std::shared_ptr<const EntityBuilder>>{blueprint, nullptr, blueprint});
  // Switched after the state is built: the entities land in the dimension that is current when it
  // runs.
  Dimension::SetCurrent(gameTemp);
  EXPECT_TRUE(Run(state)->IsCompleted());
  EXPECT_EQ(gameTemp->EntitiesCount(), 2);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{" – нет такого EntityBuilder"}));
}

TEST_F(DimensionStates, TheSceneLoadingPlaceholderCompletes) {
  // An entity without any components is enough for this state to finish within the run.
  EXPECT_TRUE(Run(std::make_shared<LoadSceneState>(std::make_shared<Entity>()))->IsCompleted());
}

}  // namespace
}  // namespace core::testing
