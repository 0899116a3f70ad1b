#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Writes the application state to its file ("userData.dat" in the persistent data folder), then
// completes. The file is replaced in one step, so a crash while writing keeps the previous one.
class SaveApplicationState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;

  // Without a current application state nothing is written and false is given (logged); a failed
  // write is logged and gives false too, never raises. The state fails only without a state.
  static bool Save();
  static void Delete();
};

}  // namespace core
