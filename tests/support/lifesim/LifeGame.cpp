/*
 * Drives a game through start, hero creation, saving, loading and closing by running the game's
 * own states as sequences, each to its end within one call. StartNew and Load differ in where the
 * game state comes from and share the steps after it. The running flag decides whether Close has
 * anything to do, and both ways in call Close first, so one object never has two games open.
 */
#include "tests/support/lifesim/LifeGame.h"

#include <vector>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/dimensions/DisableAllControllersInDimension.h"
#include "framework/services/dimensions/DisableMainControllersForEntityTypes.h"
#include "framework/services/dimensions/InitOrCreate.h"
#include "framework/services/dimensions/SetCurrentDimension.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/turns/TurnsManager.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/startup/CreatingNewGameStateState.h"
#include "game/spine/startup/GameConfigs.h"
#include "platform/core/Exceptions.h"
#include "tests/support/lifesim/HeadlessWorld.h"

namespace project::lifesim {

namespace {

// The callback writes to locals by reference, so the sequence must complete before CreateAndRun
// returns. One that has not completed by then counts as failed, and its error's text, if there is
// one, goes into the exception.
void Run(const std::string& flow, std::vector<core::StackStatePtr> states) {
  bool finished = false;
  std::optional<core::AppError> error;
  core::SequenceSSM::CreateAndRun(
      [&](const core::StackStateMachinePtr& machine) {
        finished = machine->IsCompleted();
        error = machine->Error();
      },
      std::move(states));
  if (!finished)
    throw platform::InvalidOperationException(flow + " failed" + (error ? ": " + error->ToString() : std::string()));
}

// The session's time system, then the main controllers: steps 12 to 17 of a new game and 15 to 17 of
// a load.
void AddTimeAndControllers(std::vector<core::StackStatePtr>& states, bool isFirstInit) {
  // Order matters: InitOrCreate is given no dimension, so GameTemp is made current for the time
  // system, and Game for the main controllers.
  states.push_back(std::make_shared<core::SetCurrentDimension>(core::DimensionName::GameTemp));
  states.push_back(std::make_shared<core::InitOrCreate>(core::TypeAlias::TimeSystem));
  states.push_back(std::make_shared<core::SetCurrentDimension>(core::DimensionName::Game));
  states.push_back(GameCycleController::InitGameMainControllers(isFirstInit));
}

}  // namespace

LifeGame::LifeGame(HeadlessWorld& world) : appTemp(world.AppTemp()) {}

LifeGame::~LifeGame() { Close(); }

void LifeGame::StartNew() {
  Close();
  const auto configs = core::AssetSystem::GetObject<GameConfigs>();
  if (!configs) throw platform::InvalidOperationException("No GameConfigs asset");
  const auto configuration = appTemp->CreateEntity(configs->prodConfig);
  std::vector<core::StackStatePtr> states = {
      std::make_shared<core::ActionState>([] { Game::Initialize(); }),
      std::make_shared<CreatingNewGameStateState>(configuration),
  };
  AddTimeAndControllers(states, true);
  // Set before the run, so that a sequence that fails halfway is still torn down by Close or the
  // destructor.
  running = true;
  Run("NewGame", std::move(states));
  // The new-game state holds the configuration, so the entity goes only after the sequence has
  // ended.
  appTemp->DestroyEntity(*configuration);
}

// Needs a running game, as the turns manager is looked up there.
std::shared_ptr<Hero> LifeGame::CreateHero(Gender gender, const std::string& name) {
  const auto hero = HeroCreation::Create(gender, name);
  if (!hero) throw platform::InvalidOperationException("Hero creation made no hero");
  Turns()->StartTurn();
  return hero;
}

// Lowers the live session count for the moment of writing and then puts it back. With a count of 3
// and one uncounted load the bytes hold 2, and the running game still has 3. Without a session
// counter the argument has no effect.
LifeGame::Bytes LifeGame::SaveBytes(int uncountedLoads) const {
  const auto state = Game::GameState();
  if (!state) throw platform::InvalidOperationException("No game to save");
  const auto session = Game::SessionController();
  const auto counter = session ? session->GetEntity()->Get<core::SessionStateComponent>() : nullptr;
  if (counter) counter->sessionsCount -= uncountedLoads;
  Bytes bytes = core::BinarySerializerRuntime::GetBytes({state.get()});
  if (counter) counter->sessionsCount += uncountedLoads;
  return bytes;
}

// The old game is closed before the bytes are read, so bytes that fail to load leave no game
// running.
void LifeGame::Load(const Bytes& gameStateBytes) {
  Close();
  std::shared_ptr<core::GameState> loaded = core::BinarySerializerRuntime::LoadFromBytes<core::GameState>(gameStateBytes);
  std::vector<core::StackStatePtr> states = {
      std::make_shared<core::ActionState>([loaded] {
        Game::Initialize();
        // Follows Initialize within the same state and takes the place of the step that creates a
        // new game state; the steps added below then find the loaded one.
        Game::SetGameState(loaded);
      }),
  };
  // The main-controller step brings the saved event instances back too; the current one is shown again.
  AddTimeAndControllers(states, false);
  running = true;
  Run("Load", std::move(states));
}

// Does nothing when no game is running, so it can be called repeatedly and from the destructor.
void LifeGame::Close() {
  if (!running) return;
  // Cleared first, so a close that fails is not tried again by the destructor.
  running = false;
  // A start that failed early may have left no game state, and the sequence below needs one for
  // its General(); only Disable is left to do.
  if (!Game::GameState()) return Game::Disable();
  // The session's temporary controllers stop first, then the main ones, then whatever is left in
  // the Game dimension. Game::Disable comes last because the steps before it still work on the
  // game's dimensions.
  Run("CloseSession", {
                          std::make_shared<core::DisableAllControllersInDimension>(core::DimensionName::GameTemp),
                          std::make_shared<core::DisableMainControllersForEntityTypes>(
                              Game::GameState()->General(), false, std::vector<core::TypeAlias>{core::TypeAlias::StatModifier}),
                          std::make_shared<core::DisableAllControllersInDimension>(core::DimensionName::Game),
                          std::make_shared<core::ActionState>([] { Game::Disable(); }),
                      });
  // The start sequence left a dimension current; clearing it keeps later code from working in the
  // closed game.
  core::Dimension::SetCurrent(nullptr);
}

// These three look their object up on each call, so they follow the game now open. A pointer kept
// from before a Load belongs to the closed game.
std::shared_ptr<Hero> LifeGame::GetHero() const { return GameManagers::Find<Hero>(); }
std::shared_ptr<TurnsManager> LifeGame::Turns() const { return GameManagers::Find<TurnsManager>(); }
std::shared_ptr<GameEventsManager> LifeGame::Events() const { return GameManagers::Find<GameEventsManager>(); }

}  // namespace project::lifesim
