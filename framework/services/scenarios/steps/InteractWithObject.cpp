/*
 * Replaces the step with a wait of two frames followed by the interaction state. The tag is looked
 * up only when that second state is entered, after the wait.
 */
#include "framework/services/scenarios/steps/InteractWithObject.h"

#include "framework/services/scenarios/steps/InteractWithObjectState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/waiting/WaitForFramesState.h"

namespace core {

void InteractWithObject::Enter(const StackStateMachinePtr& stateMachine) {
  stateMachine->ReplaceState(std::vector<StackStatePtr>{std::make_shared<WaitForFramesState>(2),
                                                        std::make_shared<InteractWithObjectState>(inputObjectTag, restrictOtherInteractions)});
}

}  // namespace core
