#pragma once

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Sends a new T (made without arguments) and completes.
template <class T>
class SendAutoEvent final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override {
    T().AutoLog();
    stateMachine->StateCompleted(*this);
  }
};

}  // namespace core
