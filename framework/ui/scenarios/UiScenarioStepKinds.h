#pragma once

#include "framework/services/scenarios/ScenarioStepKinds.h"

namespace core {

// The steps and triggers that work with the screens.
void RegisterUiScenarioStepKinds(ScenarioStepKinds& kinds);

}  // namespace core
