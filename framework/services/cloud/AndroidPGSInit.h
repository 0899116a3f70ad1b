#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Makes the application's Android game-services controller and sets it up with saved games.
class AndroidPGSInit final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
