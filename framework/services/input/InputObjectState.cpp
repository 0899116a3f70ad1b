/*
 * Bridges a machine's calls to a component that may be destroyed first, looking the handle up anew
 * on each call.
 */
#include "framework/services/input/InputObjectState.h"

#include "framework/services/input/InputObject.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/TypeName.h"

namespace core {

void InputObjectState::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto object = inputObject.Get())
    object->Enter(stateMachine);
  else
    stateMachine->StateFailed(*this);
}

void InputObjectState::HandleMessage(const StackStateMachinePtr&, std::string_view context) {
  // A message for a destroyed component is dropped.
  if (const auto object = inputObject.Get()) object->HandleMessage(context);
}

std::string InputObjectState::ToString() const {
  const auto object = inputObject.Get();
  return object ? platform::DynamicTypeName(*object) : IStackState::ToString();
}

}  // namespace core
