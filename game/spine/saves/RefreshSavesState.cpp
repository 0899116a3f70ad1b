/*
 * Runs the rescan to its end before completing, so the states that follow see the rebuilt list and
 * its new controllers.
 */
#include "game/spine/saves/RefreshSavesState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/saves/AllSavesController.h"

namespace project {

void RefreshSavesState::Enter(const core::StackStateMachinePtr& stateMachine) {
  if (const auto saves = App::GetAllSavesController()) saves->RefreshSaves();
  stateMachine->StateCompleted(*this);
}

}  // namespace project
