/*
 * Both exits look up what they need at the call; with no cycle controller there is neither a save
 * nor an exit to the menu.
 */
#include "game/screens/settings/LeaveGame.h"

#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "platform/engine/Engine.h"

namespace project {

void LeaveGame::ToStartMenu() {
  const auto cycle = App::GameCycleController();
  if (!cycle) return;
  cycle->TryCreateAutoSave(false, false);
  cycle->ExitToMainMenu();
}

void LeaveGame::Quit() {
  if (platform::Engine::Exists()) platform::Engine::Current().Application().Quit();
}

}  // namespace project
