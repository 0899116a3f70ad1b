#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Failed engine assertions raise, no vertical sync, 300 frames a second; then completes.
class ConfigureEngineApplication final : public InstantState {
 public:
  static constexpr int TargetFrameRate = 300;

  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
