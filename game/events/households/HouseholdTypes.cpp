/*
 * Enters the household types in the type registry and the settings builder among the builder
 * kinds. The two calls are separate, so a component with a builder, such as HouseholdSettings,
 * needs an entry in both.
 */
#include "game/events/households/HouseholdTypes.h"

#include "game/events/households/Household.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/households/HouseholdSettingsBuilder.h"
#include "game/events/households/HouseholdStatusComponent.h"

namespace project {

void RegisterHouseholdTypes(core::TypeRegistry& registry) {
  registry.Add<Household>();
  registry.Add<HouseholdSettings>();
  registry.Add<HouseholdStatusComponent>();
}

void RegisterHouseholdBuilders(core::ComponentBuilderKinds& kinds) { kinds.Add<HouseholdSettingsBuilder>(); }

}  // namespace project
