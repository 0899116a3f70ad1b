/*
 * Completes as soon as it is entered, without checking anything or failing.
 */
#include "game/spine/cycle/CheckVersion.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace project {

void CheckVersion::Enter(const core::StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

}  // namespace project
