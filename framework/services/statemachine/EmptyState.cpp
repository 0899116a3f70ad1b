/*
 * Reports completion from Enter itself, so the machine moves on without waiting.
 */
#include "framework/services/statemachine/EmptyState.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void EmptyState::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

}  // namespace core
