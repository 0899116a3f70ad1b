/*
 * Completes as soon as it is entered, without touching the stored scene source.
 */
#include "framework/services/dimensions/LoadSceneState.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void LoadSceneState::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

}  // namespace core
