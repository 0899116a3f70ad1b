/*
 * Exercises the game's registry of managers. A manager is created on an entity of the game's
 * general dimension and enters the registry when it is initialized; it leaves when it is disabled
 * or when the game itself is initialized again or ended. The fixture starts a game with a fresh
 * state for each test and takes it down afterwards, since the registry and the dimension sources
 * are static.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "game/life/LifeTypes.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/relations/RelationsManager.h"
#include "game/life/skills/SkillsManager.h"
#include "game/spine/Game.h"
#include "game/spine/SpineTypes.h"
#include "game/spine/saves/SessionPlayTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/core/LogCapture.h"
#include "platform/reactive/MessageBroker.h"

namespace project {
namespace {

// Runs as the namespace's constants are initialized, so the component and controller types are
// known before the first test creates one.
const bool registered = [] {
  core::UseServiceTypes();
  UseSpineTypes();
  UseLifeTypes();
  return true;
}();

class GameRegistryTest : public ::testing::Test {
 protected:
  // The state has to be set second, because Initialize empties every member, the state included.
  GameRegistryTest() {
    Game::Initialize();
    Game::SetGameState(std::make_shared<core::GameState>());
  }
  ~GameRegistryTest() override {
    Game::Disable();
    core::DimensionsUtility::ClearSources();
  }

  std::shared_ptr<SkillsManager> NewSkillsManager() {
    // Creating the manager does not register it yet; the Initialize call below does.
    const auto manager = core::ECF::CreateWithNewEntity<SkillsManager>(Game::GameState()->General());
    manager->Initialize();
    return manager;
  }

  // Constructed before the fixture's body runs, so it also catches errors logged while the game is
  // being set up. A test that expects exactly one error therefore also proves a quiet start.
  platform::LogCapture log;
};

TEST_F(GameRegistryTest, AManagerRegistersByItsAnnouncementAndLeavesWhenDisabled) {
  EXPECT_EQ(core::DimensionsUtility::GetDimension(core::DimensionName::Game), Game::GameState()->General());
  EXPECT_EQ(core::DimensionsUtility::GetDimensionBroker(core::DimensionName::GameTemp), Game::MessageHub());

  const auto first = NewSkillsManager();
  EXPECT_EQ(Game::SkillsManager(), first);

  // A second one is refused and the first stays.
  const auto second = NewSkillsManager();
  EXPECT_EQ(Game::SkillsManager(), first);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors().front().find(" controller: "), std::string::npos);

  first->Disable();
  // The refused second manager does not move up when the first leaves: the place stays empty until
  // another one initializes.
  EXPECT_EQ(Game::SkillsManager(), nullptr);
  const auto third = NewSkillsManager();
  EXPECT_EQ(Game::SkillsManager(), third);
}

TEST_F(GameRegistryTest, InitializingAgainEmptiesEveryMemberAndTheNextRegistrationSucceeds) {
  const auto previous = NewSkillsManager();
  const auto oldHub = Game::MessageHub();
  Game::Initialize();
  EXPECT_EQ(Game::GameState(), nullptr);
  EXPECT_EQ(Game::SkillsManager(), nullptr);
  EXPECT_NE(Game::MessageHub(), oldHub);

  Game::SetGameState(std::make_shared<core::GameState>());
  // Succeeds although the previous manager was never disabled, because initializing the game has
  // already emptied its place.
  const auto next = NewSkillsManager();
  EXPECT_EQ(Game::SkillsManager(), next);
  // The old session's manager going away later touches nothing of the new session.
  previous->Disable();
  EXPECT_EQ(Game::SkillsManager(), next);
}

TEST_F(GameRegistryTest, TheCreaturesAndRelationsManagersRegisterAsTheyInitialize) {
  const auto creatures = core::ECF::CreateWithNewEntity<CreaturesManager>(Game::GameState()->General());
  const auto relations = core::ECF::CreateWithNewEntity<RelationsManager>(Game::GameState()->General());
  EXPECT_EQ(Game::CreaturesManager(), nullptr);
  creatures->Initialize();
  relations->Initialize();
  EXPECT_EQ(Game::CreaturesManager(), creatures);
  EXPECT_EQ(Game::RelationsManager(), relations);
  // Leaving clears only the manager's own place, as the check on the creatures manager shows.
  relations->Disable();
  EXPECT_EQ(Game::RelationsManager(), nullptr);
  EXPECT_EQ(Game::CreaturesManager(), creatures);
}

TEST_F(GameRegistryTest, TheRegisteredTimeSystemAndSessionAreTheOnesTheFrameworkReaches) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  EXPECT_EQ(core::TimeSystemLookup::Get(), nullptr);
  // Without a session the time played is zero, not an error; the same holds again after the game
  // is disabled below.
  EXPECT_EQ(SessionPlayTime::TotalTimePlayed(), core::TimeSpan());
  const auto time = core::ECF::CreateWithNewEntity<core::TimeSystem>(Game::GameState()->General());
  time->Initialize();
  EXPECT_EQ(core::TimeSystemLookup::Get(), time);
  const auto session = core::ECF::CreateWithNewEntity<core::SessionController>(Game::GameState()->General());
  // Written before Initialize, so the 90 seconds are already there when the session registers.
  session->GetEntity()->Get<core::SessionStateComponent>()->totalTimePlayed = core::TimeSpan::FromSeconds(90);
  session->Initialize();
  EXPECT_EQ(SessionPlayTime::TotalTimePlayed(), core::TimeSpan::FromSeconds(90));

  // The fixture's destructor disables the game again after this, so Disable has to bear being
  // called twice in a row.
  Game::Disable();
  EXPECT_EQ(core::TimeSystemLookup::Get(), nullptr);
  EXPECT_EQ(SessionPlayTime::TotalTimePlayed(), core::TimeSpan());
}

TEST_F(GameRegistryTest, DisableWithdrawsTheGameWorlds) {
  Game::Disable();
  EXPECT_EQ(Game::MessageHub(), nullptr);
  // Asking for the broker of a withdrawn dimension throws, whereas the hub above just becomes
  // null.
  EXPECT_THROW(core::DimensionsUtility::GetDimensionBroker(core::DimensionName::Game), std::exception);
}

}  // namespace
}  // namespace project
