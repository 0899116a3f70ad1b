#pragma once

#include <memory>
#include <string>

#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// Writes its message to the log as information and completes. Designer field: "message".
class DebugMessageStep final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<DebugMessageStep>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  std::string message;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("message", message);
  }
};

}  // namespace core
