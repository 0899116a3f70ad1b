#pragma once

#include <memory>
#include <vector>

#include "framework/services/scenarios/ScenarioStep.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"

namespace core {

// A chapter of steps designers reuse: entered, it puts fresh copies of its steps in its place, which
// run next, the first one first. Designer field: "steps".
class CompositeStep final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<CompositeStep>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  std::vector<ScenarioStepSlot<ScenarioStep>> steps;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("steps", steps);
  }
};

}  // namespace core
