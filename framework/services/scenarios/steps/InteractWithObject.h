#pragma once

#include <memory>
#include <string>

#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// Waits two frames (for the screens to settle), then until the player interacts with the input object
// of the tag, by default with every other object restricted. Designer fields: "inputObjectTag",
// "restrictOtherInteractions" (true).
class InteractWithObject final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<InteractWithObject>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  std::string inputObjectTag;
  bool restrictOtherInteractions = true;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("inputObjectTag", inputObjectTag);
    visitor.Field("restrictOtherInteractions", restrictOtherInteractions);
  }
};

}  // namespace core
