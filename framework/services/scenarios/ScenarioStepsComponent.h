#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/scenarios/ScenarioTrigger.h"
#include "platform/core/JsonFields.h"

namespace core {

// A scenario's blueprint: its priority, what starts it and what it does. Read-only.
// Designer fields: "priority" (among several triggered scenarios waiting to start, the higher one
// starts first), "triggers" and "steps" (lists of {"kind": ..., "name": ..., fields}).
class ScenarioStepsComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ScenarioStepsComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::Scenarios;

  ScenarioStepsComponent() = default;
  explicit ScenarioStepsComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  std::int32_t priority = 0;
  std::vector<ScenarioStepSlot<ScenarioTrigger>> triggers;
  std::vector<ScenarioStepSlot<ScenarioStep>> steps;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("priority", priority);
    visitor.Field("triggers", triggers);
    visitor.Field("steps", steps);
  }
};

}  // namespace core
