#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "framework/services/scenarios/ScenarioStepKinds.h"

namespace core {

// The scenarios, the tutorial and their components; the framework's kinds of step and trigger.
void RegisterScenarioTypes(TypeRegistry& registry);
void RegisterScenarioBuilders(ComponentBuilderKinds& kinds);
void RegisterScenarioStepKinds(ScenarioStepKinds& kinds);

}  // namespace core
