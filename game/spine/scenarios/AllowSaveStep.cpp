/*
 * Entering the step hands its place on the state machine to a new AllowSave state, which carries
 * on from there.
 */
#include "game/spine/scenarios/AllowSaveStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/cycle/AllowSave.h"

namespace project {

void AllowSaveStep::Enter(const core::StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(std::make_shared<AllowSave>()); }

}  // namespace project
