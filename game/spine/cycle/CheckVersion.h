#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// The load's place for a check of the application's version against the store's: there is no store
// to ask on the desktop, so it completes at once (a save newer than the application is refused when
// it is read).
class CheckVersion final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
  std::string ToString() const override { return "CheckVersion"; }
};

}  // namespace project
