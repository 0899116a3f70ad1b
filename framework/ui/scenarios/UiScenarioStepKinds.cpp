/*
 * Registers the screen steps and triggers under their class names.
 */
#include "framework/ui/scenarios/UiScenarioStepKinds.h"

#include "framework/ui/scenarios/HideUiStep.h"
#include "framework/ui/scenarios/OnGameViewScreenTrigger.h"
#include "framework/ui/scenarios/ShowUiStep.h"
#include "framework/ui/scenarios/WaitForNoScreensOpened.h"

namespace core {

void RegisterUiScenarioStepKinds(ScenarioStepKinds& kinds) {
  // The names are plain strings that a class rename leaves alone; data that refers to a kind by
  // name needs them unchanged.
  kinds.Add<OnGameViewScreenTrigger>("OnGameViewScreenTrigger");
  kinds.Add<ShowUiStep>("ShowUiStep");
  kinds.Add<HideUiStep>("HideUiStep");
  kinds.Add<WaitForNoScreensOpened>("WaitForNoScreensOpened");
}

}  // namespace core
