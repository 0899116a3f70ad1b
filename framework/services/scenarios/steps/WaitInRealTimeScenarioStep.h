#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// Waits seconds of real time, which go on while game time is paused. Designer field: "realSeconds" (5).
class WaitInRealTimeScenarioStep final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<WaitInRealTimeScenarioStep>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  float realSeconds = 5;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("realSeconds", realSeconds);
  }
};

}  // namespace core
