/*
 * Looks up the path of the listed autosave and passes it to DeleteSaveState. Without a list or an
 * autosave the path stays empty, which that state takes as nothing to delete.
 */
#include "game/spine/saves/DeleteAutoSaveState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/DeleteSaveState.h"

namespace project {

void DeleteAutoSaveState::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto saves = App::GetAllSavesController();
  std::filesystem::path path;
  if (saves && saves->AutoSave()) path = saves->AutoSave()->SavePath();
  stateMachine->ReplaceState(std::make_shared<DeleteSaveState>(path));
}

}  // namespace project
