#pragma once

#include <string_view>

#include "framework/services/statemachine/IStackState.h"

namespace core {

// A state that finishes inside Enter: it completes, fails or replaces itself before returning.
// It has nothing to interrupt, so a message is only logged.
class InstantState : public IStackState {
 public:
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) final;
};

}  // namespace core
