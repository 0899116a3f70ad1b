#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"
#include "framework/ui/elements/UiElementType.h"

namespace core {

// Hides the showing screens of the type (OpenOrClose). Designer field: "uiElementType".
class HideUiStep final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<HideUiStep>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  UiElementType uiElementType = UiElementType::Unknown;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("uiElementType", uiElementType);
  }
};

}  // namespace core
