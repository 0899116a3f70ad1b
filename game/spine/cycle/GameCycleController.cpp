#include "game/spine/cycle/GameCycleController.h"

#include <string>

#include "framework/services/saves/ISaveMeta.h"
#include "platform/core/Log.h"

namespace project {

void GameCycleController::NewGame() { platform::Log::Info("New game requested"); }

void GameCycleController::HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) {
  if (!save) {
    platform::Log::Info("Continue requested without a save");
    return;
  }
  platform::Log::Info("Continue requested from a save of version " + std::to_string(save->Version()));
}

}  // namespace project
