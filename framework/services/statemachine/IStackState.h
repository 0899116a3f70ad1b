#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace core {

class IStackStateMachine;
using StackStateMachinePtr = std::shared_ptr<IStackStateMachine>;

// One step of a flow on a stack state machine. The machine enters the state when it becomes the top
// of the stack, for the first time or again after the states it pushed above itself have finished;
// the state reports back through the machine (completed, failed, replaced), inside Enter or later.
// States are shared objects: a state that reports later keeps the machine and itself alive through
// the callback it waits on, never the other way round, so an abandoned wait frees the whole run.
class IStackState : public std::enable_shared_from_this<IStackState> {
 public:
  virtual ~IStackState() = default;

  virtual void Enter(const StackStateMachinePtr& stateMachine) = 0;
  // An interruption message ("CompleteImmediately", "Cancel", "Pause", "Resume") for the current state.
  virtual void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) = 0;

  // How log lines name the state: its class.
  virtual std::string ToString() const;
};

using StackStatePtr = std::shared_ptr<IStackState>;

}  // namespace core
