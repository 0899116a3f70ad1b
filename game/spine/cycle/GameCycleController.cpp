/*
 * Each flow hands a list of small states to SequenceSSM, which runs them in order; a new game and
 * a load also pass a callback that inspects the finished machine. A failed load may call
 * HotLoadGame again with another save or end in NewGame, so one request can run several sequences.
 * The session state lives in the component and the save and focus flags in the controller; saving
 * depends on both. SetEntity has to come before initialization, because without the component a
 * state change is dropped. Steps and event handlers hold the controller weakly, so they do not
 * keep it alive.
 */
#include "game/spine/cycle/GameCycleController.h"

#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/dimensions/InitMainControllersForEntityTypes.h"
#include "framework/services/dimensions/InitOrCreate.h"
#include "framework/services/dimensions/SetCurrentDimension.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/scenarios/steps/DisableInputState.h"
#include "framework/services/scenarios/steps/EnableInputState.h"
#include "framework/services/scenes/RefreshSceneObjectLinksState.h"
#include "framework/services/session/SetSessionState.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/ServerTime.h"
#include "framework/services/time/UpdateServerTimestamp.h"
#include "framework/services/waiting/WaitForFramesState.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "framework/ui/screens/UiManager.h"
#include "game/spine/cycle/TechScreenMode.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/AllowSave.h"
#include "game/spine/cycle/CheckVersion.h"
#include "game/spine/cycle/CloseSessionState.h"
#include "game/spine/cycle/ForbidSave.h"
#include "game/spine/cycle/GameCycleComponent.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/saves/CreateManualSaveState.h"
#include "game/spine/saves/LoadingGameStateState.h"
#include "game/spine/saves/ResolveCloudSave.h"
#include "game/spine/startup/AppConfig.h"
#include "game/spine/startup/CreatingNewGameStateState.h"
#include "game/spine/startup/GameConfigs.h"
#include "game/spine/startup/ReplaceWithStates.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace project {

namespace {

using core::UiElementType;

constexpr UiElementType MainScreens = UiElementType::Main | UiElementType::Notifications | UiElementType::HeroShortInfo;

core::StackStatePtr Action(std::function<void()> action) { return std::make_shared<core::ActionState>(std::move(action)); }
core::StackStatePtr Progress(float progress, bool force = false) {
  return std::make_shared<core::SetLoadingProgressState>(progress, force);
}
core::StackStatePtr Show(UiElementType type, core::UiContext context = {}) { return std::make_shared<core::ShowUiElements>(type, std::move(context)); }
core::StackStatePtr Hide(UiElementType type) { return std::make_shared<core::HideUiState>(type); }
core::StackStatePtr WaitFrames(int frames) { return std::make_shared<core::WaitForFramesState>(frames); }

core::UiContext LoadingProgress() {
  return core::UiContext(std::static_pointer_cast<core::IProgress>(core::SetLoadingProgressState::GetManualProgress()));
}

// The cycle state step of a sequence; a controller that is gone by then changes nothing.
core::StackStatePtr CycleState(const std::weak_ptr<GameCycleController>& cycle, GameCycleState state) {
  return Action([cycle, state] {
    if (const auto live = cycle.lock()) live->SetGameCycleState(state);
  });
}

void ShowTechMessage(TechScreenMode mode) {
  core::UiManager::Current().ShowUiElements(UiElementType::TechMessage, core::UiContext(static_cast<std::int32_t>(mode)),
                                            core::TransitionMode::OpenOrClose);
}

std::shared_ptr<AllSavesController> Saves() { return App::GetAllSavesController(); }

}  // namespace

GameCycleController::~GameCycleController() { subscriptions.Dispose(); }

std::weak_ptr<GameCycleController> GameCycleController::Self() {
  return std::dynamic_pointer_cast<GameCycleController>(shared_from_this());
}

void GameCycleController::SetEntity(const core::EntityPtr& entity) {
  core::MainController::SetEntity(entity);
  gameCycleComponent = entity->GetOrAdd<GameCycleComponent>();
}

GameCycleState GameCycleController::GetGameCycleState() const {
  return gameCycleComponent ? gameCycleComponent->gameCycleState : GameCycleState::None;
}

void GameCycleController::SetGameCycleState(GameCycleState state) {
  // Repeating the current state is silent, so a load started from the start menu, where the state
  // is already SessionClosed, announces no second close.
  if (!gameCycleComponent || gameCycleComponent->gameCycleState == state) return;
  gameCycleComponent->gameCycleState = state;
  // The value is stored first, so observers that read the state back see the new one. The entity's
  // observers are told before the session subjects fire.
  core::EcsReactiveExtensions::PublishChanged(gameCycleComponent, *GetEntity());
  if (state == GameCycleState::SessionClosed) sessionClosed.OnNext(platform::Unit{});
  if (state == GameCycleState::SessionActive) sessionStart.OnNext(platform::Unit{});
}

void GameCycleController::PrimeInitialization() {
  core::MainController::PrimeInitialization();
  SetGameCycleState(GameCycleState::SessionClosed);
  // Without this, a repeated initialization with no disable in between would leave two handlers
  // for each event, and one loss of focus would be handled twice.
  subscriptions.Clear();
  if (!platform::Engine::Exists()) return;
  const std::weak_ptr<GameCycleController> weak = Self();
  auto& application = platform::Engine::Current().Application();
  subscriptions.Add(application.OnFocusChanged().Subscribe([weak](bool focused) {
    if (const auto cycle = weak.lock()) cycle->HandleFocusChange(focused);
  }));
  subscriptions.Add(application.OnQuitting().Subscribe([weak](platform::Unit) {
    if (const auto cycle = weak.lock()) cycle->HandleQuit();
  }));
}

void GameCycleController::DisableClearEvents() {
  core::MainController::DisableClearEvents();
  // Clear ends the subscriptions but leaves the container ready for a later PrimeInitialization;
  // the destructor uses Dispose, which is final.
  subscriptions.Clear();
}

void GameCycleController::NewGame() {
  // The asset, the dimension and the blueprint are all checked before the sequence starts, so a
  // missing one throws while the running session is still untouched.
  const auto configs = core::AssetSystem::GetObject<GameConfigs>();
  if (!configs) throw platform::InvalidOperationException("A new game needs the GameConfigs asset");
  const auto appTemp = core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp);
  if (!appTemp) throw platform::InvalidOperationException("A new game needs the AppTemp dimension");
  // The entity lives in AppTemp, outside the GameTemp and Game dimensions that CloseSessionState
  // works on, so it is still there when CreatingNewGameStateState uses it later in the sequence.
  const core::EntityPtr configuration = appTemp->CreateEntity(configs->prodConfig);
  if (!configuration) throw platform::InvalidOperationException("No blueprint " + configs->prodConfig + " for a new game");
  const std::weak_ptr<GameCycleController> weak = Self();
  const std::weak_ptr<core::Dimension> configurationWorld = appTemp;
  // Saving is forbidden before anything is torn down, the old session is closed before
  // Game::Initialize, and the game state is created before the main controllers are initialized.
  // TimeSystem is set up with GameTemp current, then Game becomes current. The session turns
  // active while saving is still forbidden, so ShouldSave stays false and losing focus during hero
  // creation writes nothing.
  core::SequenceSSM::CreateAndRun(
      [weak, configuration, configurationWorld](const core::StackStateMachinePtr& machine) {
        // The configuration entity is read once, by the game state's creation.
        if (const auto world = configurationWorld.lock(); world && world->GetEntityById(configuration->Guid()) == configuration)
          world->DestroyEntity(*configuration);
        if (const auto cycle = weak.lock()) cycle->OnNewGame(machine);
      },
      {
          Hide(UiElementType::All),
          Show(UiElementType::Loading, LoadingProgress()),
          std::make_shared<core::DisableInputState>(),
          std::make_shared<project::ForbidSave>(),
          std::make_shared<CloseSessionState>(),
          CycleState(weak, GameCycleState::SessionClosed),
          Progress(core::SetLoadingProgressState::GameJustStarted, true),
          Progress(core::SetLoadingProgressState::GameRemoteFinished),
          std::make_shared<core::UpdateServerTimestamp>(),
          Action([] { Game::Initialize(); }),
          std::make_shared<CreatingNewGameStateState>(configuration),
          std::make_shared<core::SetCurrentDimension>(core::DimensionName::GameTemp),
          std::make_shared<core::InitOrCreate>(core::TypeAlias::TimeSystem),
          std::make_shared<core::SetCurrentDimension>(core::DimensionName::Game),
          Progress(core::SetLoadingProgressState::GameSceneLoaded),
          std::make_shared<core::RefreshSceneObjectLinksState>(),
          InitGameMainControllers(true),
          Progress(core::SetLoadingProgressState::GameEntitiesAndControllersInited),
          Show(UiElementType::HeroGeneration),
          Hide(UiElementType::Loading),
          CycleState(weak, GameCycleState::SessionActive),
          WaitFrames(5),
          WaitFrames(5),
          std::make_shared<core::EnableInputState>(),
          // Saving stays forbidden: hero creation allows it once the hero is made.
          std::make_shared<core::SetSessionState>(core::SessionState::InGame),
      });
}

void GameCycleController::HotLoadGame(const core::SaveMetaPtr& saveMeta) {
  if (!saveMeta) return;
  const std::weak_ptr<GameCycleController> weak = Self();
  // Ends differently from a new game: the loading screen is hidden only after the main screens
  // have had five frames, and AllowSave comes after SessionActive, so ShouldSave turns true only
  // once the controllers and screens are up. GameTemp is still current when
  // InitGameMainControllers starts, so the switch to Game happens inside that step.
  core::SequenceSSM::CreateAndRun(
      [weak, saveMeta](const core::StackStateMachinePtr& machine) {
        if (const auto cycle = weak.lock()) cycle->OnLoading(machine, saveMeta);
      },
      {
          Hide(UiElementType::All),
          Show(UiElementType::Loading, LoadingProgress()),
          std::make_shared<project::ForbidSave>(),
          std::make_shared<core::DisableInputState>(),
          std::make_shared<CloseSessionState>(),
          CycleState(weak, GameCycleState::SessionClosed),
          Progress(core::SetLoadingProgressState::GameRemoteStarts, true),
          Progress(core::SetLoadingProgressState::GameRemoteFinished),
          std::make_shared<CheckVersion>(),
          std::make_shared<core::UpdateServerTimestamp>(),
          Action([] { Game::Initialize(); }),
          std::make_shared<LoadingGameStateState>(saveMeta),
          Progress(core::SetLoadingProgressState::GameSceneLoaded),
          std::make_shared<core::RefreshSceneObjectLinksState>(),
          std::make_shared<core::SetCurrentDimension>(core::DimensionName::GameTemp),
          std::make_shared<core::InitOrCreate>(core::TypeAlias::TimeSystem),
          InitGameMainControllers(false),
          Progress(core::SetLoadingProgressState::GameEntitiesAndControllersInited),
          Show(MainScreens, core::UiContext(saveMeta)),
          WaitFrames(5),
          Hide(UiElementType::Loading),
          CycleState(weak, GameCycleState::SessionActive),
          std::make_shared<project::AllowSave>(),
          std::make_shared<core::EnableInputState>(),
          std::make_shared<core::SetSessionState>(core::SessionState::InGame),
      });
}

void GameCycleController::LoadLocalSave() {
  // If AutoSave gives null, HotLoadGame returns and nothing happens; unlike Continue, this does
  // not turn to the start menu.
  if (const auto saves = Saves()) HotLoadGame(saves->AutoSave());
}

void GameCycleController::LoadBackupSave() {
  if (const auto saves = Saves()) HotLoadGame(saves->BackupSave());
}

void GameCycleController::LoadCloudSave() {
  if (const auto saves = Saves()) HotLoadGame(saves->CloudSave());
}

void GameCycleController::Continue() {
  const std::weak_ptr<GameCycleController> weak = Self();
  // ResolveCloudSave has to finish before ContinueSave is asked, so the choice is made inside the
  // second step and not while the list is built.
  core::SequenceSSM::CreateAndRun({
      std::make_shared<ResolveCloudSave>(),
      Action([weak] {
        const auto saves = Saves();
        // The backup stands in when no autosave is listed; a failed load goes on down the chain.
        const core::SaveMetaPtr first = saves ? saves->ContinueSave() : nullptr;
        const auto cycle = weak.lock();
        if (first && cycle)
          cycle->HotLoadGame(first);
        else
          core::UiManager::Current().ShowUiElements(UiElementType::StartMenu, {}, core::TransitionMode::OpenOrClose);
      }),
  });
}

void GameCycleController::ExitToMainMenu() {
  const std::weak_ptr<GameCycleController> weak = Self();
  // ForbidSave comes first, so ShouldSave is false while the session closes; the ban is not lifted
  // here and lasts until a later flow allows saving. CloseSessionState leaves the loading screen
  // up after closing a game, so it is hidden before the start menu shows. With no game running,
  // that state completes at once and the other steps still lead to the menu.
  core::SequenceSSM::CreateAndRun({
      std::make_shared<project::ForbidSave>(),
      std::make_shared<core::DisableInputState>(),
      std::make_shared<CloseSessionState>(),
      std::make_shared<core::EnableInputState>(),
      CycleState(weak, GameCycleState::SessionClosed),
      Hide(UiElementType::Loading),
      Hide(UiElementType::InGameScreens),
      Show(UiElementType::StartMenu),
  });
}

// Both halves matter: during hero creation the state is SessionActive but the flag forbids, and
// after an exit the state is SessionClosed whatever the flag says.
bool GameCycleController::ShouldSave() const { return GetGameCycleState() == GameCycleState::SessionActive && !isSaveForbidden; }

void GameCycleController::TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval) {
  if (!Game::GameState() || !ShouldSave()) return;
  core::SequenceSSM::CreateAndRun({std::make_shared<CreateAutoSaveState>(createCloudSave, ignoreCloudInterval)});
}

void GameCycleController::CreateManualSave() {
  if (!Game::GameState() || !ShouldSave()) return;
  core::SequenceSSM::CreateAndRun({std::make_shared<CreateManualSaveState>()});
}

int GameCycleController::MaxInactiveSeconds() {
  const auto config = App::GetAppConfig();
  return config ? config->maxInactiveTimeBeforeReload : 15;
}

void GameCycleController::HandleFocusChange(bool focused) {
  if (!focused) {
    // Leaving while saving is not possible records neither the flag nor the time, so it gives a
    // later return no reason to reload.
    if (!ShouldSave()) return;
    lostFocusInGame = true;
    // Read before the save, so the time spent writing it counts as part of the absence.
    lostFocusTime = core::ServerTime::Now();
    TryCreateAutoSave(false, false);
    return;
  }
  // Either reason ends the handling and clears both flags, so a DontLoadOnFocus request is used up
  // by the next return even if no session was left. Without that reset it would suppress a later,
  // unrelated reload.
  if (!lostFocusInGame || dontLoadOnFocus) {
    lostFocusInGame = false;
    dontLoadOnFocus = false;
    return;
  }
  lostFocusInGame = false;
  // The clock is read from real time in floating point: the absence counts in whole milliseconds, so
  // exactly the limit never reloads by a rounding.
  const std::int64_t awayMilliseconds = (core::ServerTime::Now() - lostFocusTime).Ticks() / core::TimeSpan::TicksPerMillisecond;
  // With the limit at 15 the bound is 15000: an absence of 15.0004 seconds is cut to 15000 and
  // keeps the session, while 15.001 seconds gives 15001 and reloads. Widening to 64 bits before
  // multiplying keeps a large configured limit from overflowing an int.
  if (awayMilliseconds > static_cast<std::int64_t>(MaxInactiveSeconds()) * 1000) Continue();
}

// Goes through the same checks as other automatic saves, so quitting from the start menu or during
// hero creation writes nothing. Both arguments are false, so no cloud save is asked for.
void GameCycleController::HandleQuit() { TryCreateAutoSave(false, false); }

void GameCycleController::OnNewGame(const core::StackStateMachinePtr& machine) {
  if (machine->IsCompleted() || !machine->HasError()) return;
  core::AppError error = *machine->Error();
  error.message = "NewGame " + error.message;
  platform::Log::Error(error.ToString());
  switch (error.code) {
    case core::AppErrors::ObsoleteVersion: return ShowTechMessage(TechScreenMode::ObsoleteVersion);
    case core::AppErrors::IncompatibleSave: return ShowTechMessage(TechScreenMode::IncompatibleSave);
    case core::AppErrors::NoInternet: return ShowTechMessage(TechScreenMode::NoInternet);
    default: return;
  }
}

void GameCycleController::OnLoading(const core::StackStateMachinePtr& machine, const core::SaveMetaPtr& saveMeta) {
  const auto saves = Saves();
  if (machine->IsCompleted()) {
    // A local save that has just loaded is known to be readable, so it is handed over as the new
    // backup. A backup is not copied onto itself, and loading a cloud save leaves the backup
    // alone.
    if (saves && saveMeta->IsLocal() && !saveMeta->IsBackup()) saves->SaveToBackup(saveMeta);
    return;
  }
  if (!machine->HasError()) return;
  const core::AppError& error = *machine->Error();
  platform::Log::Error("Load " + error.ToString());
  // Three codes move on to another save; no internet and the two version errors stop at a message,
  // and any other code is only logged.
  switch (error.code) {
    case core::AppErrors::NoInternet: return ShowTechMessage(TechScreenMode::NoInternet);
    case core::AppErrors::NoSaveAtPath:
    case core::AppErrors::SaveDeserializationException:
    case core::AppErrors::NoEntityWithType: {
      // False only for a backup that is not from the cloud, the end of the chain. For example, a
      // failed autosave asks for its successor, while a failed local backup skips the question and
      // goes to a new game.
      const bool triesNext = saveMeta->IsCloud() || !saveMeta->IsBackup();
      const core::SaveMetaPtr next = triesNext && saves ? saves->GetNextPrioritySave(saveMeta) : nullptr;
      if (next) return HotLoadGame(next);
      return NewGame();
    }
    case core::AppErrors::IncompatibleSave: return ShowTechMessage(TechScreenMode::IncompatibleSave);
    case core::AppErrors::ObsoleteVersion: return ShowTechMessage(TechScreenMode::ObsoleteVersion);
    default: return;
  }
}

core::StackStatePtr GameCycleController::InitGameMainControllers(bool isFirstInit) {
  return std::make_shared<ReplaceWithStates>("InitGameMainControllers", [isFirstInit] {
    using core::TypeAlias;
    // Game is made current first, since a load arrives here with GameTemp current. The Boolean
    // says whether a type must be found: a missing manager fails the step, while a game without
    // stat modifiers passes.
    std::vector<core::StackStatePtr> states = {
        std::make_shared<core::SetCurrentDimension>(core::DimensionName::Game),
        std::make_shared<core::InitMainControllersForEntityTypes>(
            true, std::vector<TypeAlias>{TypeAlias::SessionController, TypeAlias::RaceManager, TypeAlias::AvatarsManager,
                                         TypeAlias::CreaturesManager, TypeAlias::RelationsManager, TypeAlias::HobbiesManager,
                                         TypeAlias::BodyTypeManager, TypeAlias::SexOrientationsManager, TypeAlias::LightAndDarkness,
                                         TypeAlias::GameEventsManager, TypeAlias::TurnsManager, TypeAlias::SkillsManager,
                                         TypeAlias::JobsManager, TypeAlias::ItemsManager, TypeAlias::ShopsManager, TypeAlias::School,
                                         TypeAlias::Courses, TypeAlias::ProblemsManager}),
        std::make_shared<core::InitMainControllersForEntityTypes>(false, std::vector<TypeAlias>{TypeAlias::StatModifier}),
    };
    // A new game has no hero yet, as the hero generation screen comes later, so requiring one here
    // would fail it.
    if (!isFirstInit) {
      // The hero is the life; the characters may all be gone (dead and forgotten), and a life without
      // them is still the player's, so only the hero is required.
      states.push_back(std::make_shared<core::InitMainControllersForEntityTypes>(true, std::vector<TypeAlias>{TypeAlias::Hero}));
      states.push_back(std::make_shared<core::InitMainControllersForEntityTypes>(false, std::vector<TypeAlias>{TypeAlias::Npc}));
    }
    // These come after the hero and characters on a load, and none is required, so a game with no
    // pets or buffs still starts.
    states.push_back(std::make_shared<core::InitMainControllersForEntityTypes>(
        false, std::vector<TypeAlias>{TypeAlias::GameEventInstance, TypeAlias::Buff, TypeAlias::Household, TypeAlias::Pet, TypeAlias::Item}));
    return states;
  });
}

}  // namespace project
