#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"
#include "framework/ui/elements/UiElementType.h"

namespace core {

// Shows the screens of the type (OpenOrClose), with the number as the context when addContext is set.
// Designer fields: "uiElementType" (Unknown: nothing shows), "addContext", "context".
class ShowUiStep final : public ScenarioStep {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<ShowUiStep>(*this); }
  void Enter(const StackStateMachinePtr& stateMachine) override;

  UiElementType uiElementType = UiElementType::Unknown;
  bool addContext = false;
  std::int32_t context = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioStep::VisitJsonFields(visitor);
    visitor.Field("uiElementType", uiElementType);
    visitor.Field("addContext", addContext);
    visitor.Field("context", context);
  }
};

}  // namespace core
