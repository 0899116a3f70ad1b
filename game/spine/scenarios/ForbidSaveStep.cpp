/*
 * Entering the step hands its place on the state machine to a new ForbidSave state, which carries
 * on from there.
 */
#include "game/spine/scenarios/ForbidSaveStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/cycle/ForbidSave.h"

namespace project {

void ForbidSaveStep::Enter(const core::StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(std::make_shared<ForbidSave>()); }

}  // namespace project
