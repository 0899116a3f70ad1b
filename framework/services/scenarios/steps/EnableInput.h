#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// Switches input back to regular.
class EnableInput final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<EnableInput>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
