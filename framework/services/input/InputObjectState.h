#pragma once

#include <string>
#include <string_view>

#include "framework/services/statemachine/IStackState.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

class InputObject;

// The stack state of an input object: it forwards to the component while the component lives.
class InputObjectState final : public IStackState {
 public:
  explicit InputObjectState(const std::shared_ptr<InputObject>& inputObject) : inputObject(inputObject) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) override;
  std::string ToString() const override;

 private:
  platform::ObjectHandle<InputObject> inputObject;
};

}  // namespace core
