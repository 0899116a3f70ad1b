#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"

namespace project {

// A tutorial step: Forbids saving while the scenario needs the game to stay as it is.
class ForbidSaveStep final : public core::ScenarioStep {
 public:
  std::shared_ptr<core::ScenarioStep> Copy() const override { return std::make_shared<ForbidSaveStep>(*this); }
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
