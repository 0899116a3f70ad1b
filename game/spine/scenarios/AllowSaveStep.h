#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"

namespace project {

// A tutorial step: Allows saving again.
class AllowSaveStep final : public core::ScenarioStep {
 public:
  std::shared_ptr<core::ScenarioStep> Copy() const override { return std::make_shared<AllowSaveStep>(*this); }
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
