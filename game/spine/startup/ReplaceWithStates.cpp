/*
 * Calls the builder at the moment of entry, so the states can depend on what earlier ones did.
 */
#include "game/spine/startup/ReplaceWithStates.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace project {

void ReplaceWithStates::Enter(const core::StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(build()); }

}  // namespace project
