/*
 * Picks the controller for the autosave and hands the writing over to CreateSaveState. Reusing the
 * listed controller updates its meta entity in place, so the list gains no second entry for the
 * same file.
 */
#include "game/spine/saves/CreateAutoSaveState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/CreateSaveState.h"

namespace project {

void CreateAutoSaveState::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto saves = App::GetAllSavesController();
  std::shared_ptr<SaveController> controller = saves ? saves->AutoSave() : nullptr;
  if (!controller) controller = SaveController::CreateOnNewEntity();
  stateMachine->ReplaceState(
      std::make_shared<CreateSaveState>(controller, AllSavesController::AutoSaveName, createCloudSave, ignoreCloudInterval));
}

}  // namespace project
