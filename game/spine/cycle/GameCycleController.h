#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/statemachine/IStackState.h"
#include "game/spine/cycle/IGameCycleController.h"

namespace project {

// The application's game cycle on its AppTemp entity. Its new-game and load sequences are not in the
// game yet: each request is written to the log, so the start menu's buttons are seen to arrive.
class GameCycleController final : public core::MainController, public IGameCycleController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameCycleController;

  GameCycleController() = default;
  explicit GameCycleController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Logs "New game requested".
  void NewGame() override;
  // Logs "Continue requested from a save of version {N}", or "Continue requested without a save".
  void HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) override;

  // The step of a new game (isFirstInit) or a load that initializes the game's main controllers in the
  // Game dimension, in their one order: the managers (each required, else error 201), the stat
  // modifiers, on a load the hero and the characters (required), then the saved instances, buffs,
  // households, pets and items.
  static core::StackStatePtr InitGameMainControllers(bool isFirstInit);
};

}  // namespace project
