#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "framework/foundation/utilities/DateTime.h"
#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/statemachine/IStackState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/cycle/GameCycleState.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace project {

class GameCycleComponent;

// Drives a play session from the outside, on its AppTemp entity: a new game, a load with its
// fall-backs, continuing from the best automatic save, the way back to the start menu, and the
// automatic saves when the application loses focus or quits. Each flow is one sequence of small
// states; its completion turns an error into the next save, a new game or the technical message.
// It owns the flag that forbids saving while a session is built or torn down.
class GameCycleController final : public core::MainController, public IGameCycleController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameCycleController;

  GameCycleController() = default;
  explicit GameCycleController(core::BlankTag) {}
  ~GameCycleController() override;

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // Binds the cycle's component (added when absent).
  void SetEntity(const core::EntityPtr& entity) override;

  GameCycleState GetGameCycleState() const;
  // An unchanged value does nothing; otherwise the component's change is published, then the session
  // start or close is announced.
  void SetGameCycleState(GameCycleState state);
  platform::Observable<platform::Unit> OnSessionStart() const { return sessionStart.AsObservable(); }
  platform::Observable<platform::Unit> OnSessionClosed() const { return sessionClosed.AsObservable(); }

  void NewGame() override;
  void HotLoadGame(const core::SaveMetaPtr& saveMeta) override;
  void LoadLocalSave();
  void LoadBackupSave();
  void LoadCloudSave();
  void Continue() override;
  void ExitToMainMenu() override;

  void TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval) override;
  // Under the same conditions as the automatic save.
  void CreateManualSave() override;
  bool ShouldSave() const override;
  bool IsSaveForbidden() const override { return isSaveForbidden; }
  void ForbidSave() override { isSaveForbidden = true; }
  void AllowSave() override { isSaveForbidden = false; }
  void DontLoadOnFocus() override { dontLoadOnFocus = true; }

  // Focus lost in an active session with saving allowed: remembered, with the time, and an automatic
  // save. Focus back after more than the configured absence: the game reloads from the best
  // automatic save, unless DontLoadOnFocus asked otherwise for this once.
  void HandleFocusChange(bool focused);
  // An automatic save, written before the call returns (so before the window closes).
  void HandleQuit();

  // The step of a new game (isFirstInit) or a load that initializes the game's main controllers in the
  // Game dimension, in their one order: the managers (each required, else error 201), the stat
  // modifiers, on a load the hero (required) and the characters, then the saved instances, buffs,
  // households, pets and items.
  static core::StackStatePtr InitGameMainControllers(bool isFirstInit);

  // The seconds the application may stay out of focus before its return reloads the game.
  static int MaxInactiveSeconds();

 protected:
  void PrimeInitialization() override;
  void FinishInitialization() override {}
  void DisableClearEvents() override;

 private:
  std::weak_ptr<GameCycleController> Self();
  void OnNewGame(const core::StackStateMachinePtr& machine);
  void OnLoading(const core::StackStateMachinePtr& machine, const core::SaveMetaPtr& saveMeta);

  platform::Subject<platform::Unit> sessionStart;
  platform::Subject<platform::Unit> sessionClosed;
  bool isSaveForbidden = false;
  bool lostFocusInGame = false;
  bool dontLoadOnFocus = false;
  core::DateTime lostFocusTime;
  std::shared_ptr<GameCycleComponent> gameCycleComponent;
  platform::CompositeDisposable subscriptions;
};

}  // namespace project
