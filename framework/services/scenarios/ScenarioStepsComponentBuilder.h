#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/scenarios/ScenarioStepsComponent.h"

namespace core {

// The builder of a scenario blueprint's priority, triggers and steps (read-only).
class ScenarioStepsComponentBuilder final : public ComponentBuilderOf<ScenarioStepsComponent> {};

}  // namespace core
