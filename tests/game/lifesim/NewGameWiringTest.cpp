/*
 * Checks what stands after a new game has started but before a hero is made, and what happens when
 * the start cannot find a manager. The first test goes through LifeGame and compares the accessors
 * of Game with lookups through GameManagers. The second sets up the static Game state by hand with
 * two entities and runs the initialization step alone, so it also has to take that state down
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/shops/ShopsManager.h"
#include "game/events/jobs/JobsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/ITurnBased.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/LightAndDarkness.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/GameCycleController.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::lifesim {
namespace {

class NewGameWiringTest : public ::testing::Test {
 protected:
  HeadlessWorld& world = RepositoryWorld();
};

TEST_F(NewGameWiringTest, ANewGameHasEveryManagerUpAndRegisteredBeforeTheHeroExists) {
  // The world and its log are shared with other tests, so old entries must go before the error
  // check at the end means anything.
  world.Log().Clear();
  LifeGame game(world);
  game.StartNew();
  EXPECT_NE(Game::SessionController(), nullptr);
  EXPECT_NE(Game::TimeSystem(), nullptr);
  EXPECT_EQ(core::TimeSystemLookup::Get(), Game::TimeSystem());
  EXPECT_NE(GameplaySettings::Current(), nullptr) << "the age windows are read off the running session";
  // Presence is gathered first and checked without stopping, so one run names every manager that
  // is absent.
  const std::vector<std::pair<const char*, bool>> registered = {
      {"RaceManager", Game::RaceManager() != nullptr},         {"AvatarsManager", Game::AvatarsManager() != nullptr},
      {"CreaturesManager", Game::CreaturesManager() != nullptr}, {"RelationsManager", Game::RelationsManager() != nullptr},
      {"HobbiesManager", Game::HobbiesManager() != nullptr},     {"BodyTypeManager", Game::BodyTypeManager() != nullptr},
      {"SexOrientationsManager", Game::SexOrientationsManager() != nullptr},
      {"SkillsManager", Game::SkillsManager() != nullptr},       {"JobsManager", Game::JobsManager() != nullptr},
      {"School", Game::School() != nullptr},                     {"Courses", Game::Courses() != nullptr},
      {"ProblemsManager", Game::ProblemsManager() != nullptr},   {"LightAndDarkness", Game::LightAndDarkness() != nullptr},
      {"GameEventsManager", Game::GameEventsManager() != nullptr}, {"TurnsManager", Game::TurnsManager() != nullptr},
      {"ItemsManager", Game::ItemsManager() != nullptr},         {"ShopsManager", Game::ShopsManager() != nullptr},
  };
  for (const auto& [name, present] : registered) EXPECT_TRUE(present) << name;
  // Game code reaches them through the registry: a manager that left it is not found in its dimension.
  EXPECT_EQ(GameManagers::Find<TurnsManager>(), Game::TurnsManager());
  // Looks the manager up by alias under its interface; the cast brings the accessor's pointer to
  // the same type so the two can be compared.
  EXPECT_EQ(GameManagers::Find<ITurnBased>(core::TypeAlias::JobsManager), std::dynamic_pointer_cast<ITurnBased>(Game::JobsManager()));
  const auto items = Game::ItemsManager();
  // Setting the manager that is already registered takes it out, as the two null results show. The
  // local pointer keeps it at hand for the second call.
  Game::SetItemsManager(items);
  EXPECT_EQ(Game::ItemsManager(), nullptr);
  EXPECT_EQ(GameManagers::Find<ItemsManager>(), nullptr) << "the registry answers, not a walk over the entities";
  Game::SetItemsManager(items);
  const auto shops = GameManagers::Find<ShopsManager>();
  ASSERT_NE(shops, nullptr);
  EXPECT_NE(shops->RegularShop(), nullptr);
  EXPECT_NE(shops->MagicShop(), nullptr);
  EXPECT_EQ(game.GetHero(), nullptr) << "hero creation makes the hero";
  // The message after the check is evaluated only on failure, so front() is never called on an
  // empty list.
  EXPECT_TRUE(world.Log().Errors().empty()) << world.Log().Errors().front();
}

// Initialization goes through the types in order and stops at the first one without an entity.
// RaceManager exists and is initialized, AvatarsManager does not and ends the run.
TEST_F(NewGameWiringTest, AGameWithoutAManagerFailsWithTheFirstMissingType) {
  Game::Initialize();
  Game::SetGameState(std::make_shared<core::GameState>());
  // The entities are created and looked up in the general dimension, so it is made current before
  // the sequence runs.
  core::Dimension::SetCurrent(Game::GameState()->General());
  for (const char* id : {"GameSession", "RaceManager"}) Game::GameState()->General()->CreateEntity(id);
  std::optional<core::AppError> error;
  // The callback copies the machine's error out. The optional is checked right after this call, so
  // the sequence has to finish within it.
  core::SequenceSSM::CreateAndRun([&](const core::StackStateMachinePtr& machine) { error = machine->Error(); },
                                  {GameCycleController::InitGameMainControllers(true)});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, core::AppErrors::NoEntityWithType);
  EXPECT_EQ(error->message, "AvatarsManager, Game");
  EXPECT_NE(Game::RaceManager(), nullptr) << "the types before it stay initialized";
  // Game and the current dimension are static state that no LifeGame cleans up here; left set,
  // they would leak into the next test.
  Game::Disable();
  core::Dimension::SetCurrent(nullptr);
}

}  // namespace
}  // namespace project::lifesim
