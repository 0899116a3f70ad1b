#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// The place of the iOS cloud initialization in a flow; it declares its waits and completes at once.
class InitIOSCloudSave final : public InstantState {
 public:
  static constexpr float secondsToWaitBefore = 1.5f;
  static constexpr float secondsToWaitAfter = 3.0f;

  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
