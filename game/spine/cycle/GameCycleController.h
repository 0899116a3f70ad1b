#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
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
};

}  // namespace project
