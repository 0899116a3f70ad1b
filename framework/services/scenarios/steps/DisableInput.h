#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// Switches input to restricted: only objects allowed later take pointer events.
class DisableInput final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<DisableInput>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
