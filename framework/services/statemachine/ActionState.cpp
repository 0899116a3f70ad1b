#include "framework/services/statemachine/ActionState.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void ActionState::Enter(const StackStateMachinePtr& stateMachine) {
  // An empty function is skipped, because calling one throws std::bad_function_call.
  if (actions) actions();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
