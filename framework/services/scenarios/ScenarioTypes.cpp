/*
 * Lists the scenario classes for three separate tables: types, component builders and step kinds.
 * The first two are filled by class alone, the third by the name that designer data uses. A new
 * class has to be added to each table it is looked up in.
 */
#include "framework/services/scenarios/ScenarioTypes.h"

#include "framework/services/scenarios/CompositeStep.h"
#include "framework/services/scenarios/Scenario.h"
#include "framework/services/scenarios/ScenarioStatusComponent.h"
#include "framework/services/scenarios/ScenarioStepsComponentBuilder.h"
#include "framework/services/scenarios/ScenariosComponentBuilder.h"
#include "framework/services/scenarios/Tutorial.h"
#include "framework/services/scenarios/steps/DebugMessageStep.h"
#include "framework/services/scenarios/steps/DisableInput.h"
#include "framework/services/scenarios/steps/EnableInput.h"
#include "framework/services/scenarios/steps/InteractWithObject.h"
#include "framework/services/scenarios/steps/WaitInRealTimeScenarioStep.h"
#include "framework/services/scenarios/triggers/InGameTrigger.h"
#include "framework/services/scenarios/triggers/InstantTrigger.h"
#include "framework/services/scenarios/triggers/NeverTrigger.h"
#include "framework/services/scenarios/triggers/WaitTrigger.h"

namespace core {

// Steps and triggers are absent because they are created by kind name through ScenarioStepKinds.
void RegisterScenarioTypes(TypeRegistry& registry) {
  registry.Add<ScenarioStepsComponent>();
  registry.Add<ScenarioStatusComponent>();
  registry.Add<ScenariosComponent>();
  registry.Add<Scenario>();
  registry.Add<Tutorial>();
}

// ScenarioStatusComponent has no builder here: Scenario::SetEntity adds it to the entity when it
// is missing.
void RegisterScenarioBuilders(ComponentBuilderKinds& kinds) {
  kinds.Add<ScenarioStepsComponentBuilder>();
  kinds.Add<ScenariosComponentBuilder>();
}

// Matches ScenarioStepKinds::Registrar, so it can be passed to AddRegistrar, which must happen
// before the first Get. Each string has to equal the "kind" in designer data: after a rename, Make
// returns null for the old name and the slot stays empty with a logged error.
void RegisterScenarioStepKinds(ScenarioStepKinds& kinds) {
  kinds.Add<InstantTrigger>("InstantTrigger");
  kinds.Add<NeverTrigger>("NeverTrigger");
  kinds.Add<WaitTrigger>("WaitTrigger");
  kinds.Add<InGameTrigger>("InGameTrigger");
  // Triggers and steps share this table, and the slot's cast decides what fits: a CompositeStep in
  // a "triggers" list is a known kind but no ScenarioTrigger, so it is logged as not fitting and
  // left out.
  kinds.Add<CompositeStep>("CompositeStep");
  kinds.Add<DebugMessageStep>("DebugMessageStep");
  kinds.Add<DisableInput>("DisableInput");
  kinds.Add<EnableInput>("EnableInput");
  kinds.Add<WaitInRealTimeScenarioStep>("WaitInRealTimeScenarioStep");
  kinds.Add<InteractWithObject>("InteractWithObject");
}

}  // namespace core
