/*
 * Keeps a step in the flow that hands control straight back to the machine.
 */
#include "framework/services/cloud/InitIOSCloudSave.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void InitIOSCloudSave::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

}  // namespace core
