/*
 * Makes the turn cycle's and the light-and-darkness types known to the framework in two separate
 * lists. The first names the types themselves, the second the builders for those components that
 * have one.
 */
#include "game/life/turns/TurnTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/life/turns/ActivatedComponent.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/GameplaySettingsBuilder.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/turns/TurnSettingsBuilder.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/DarknessStat.h"
#include "game/life/world/DarknessStatBuilder.h"
#include "game/life/world/LightAndDarkness.h"
#include "game/life/world/LightAndDarknessSettings.h"
#include "game/life/world/LightAndDarknessSettingsBuilder.h"
#include "game/life/world/LightAndDarknessStatusComponent.h"
#include "game/life/world/LightStat.h"
#include "game/life/world/LightStatBuilder.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "game/life/world/MagicWorldDiscoveredComponentBuilder.h"

namespace project {

// Holds every type of this group, including those without a builder. TurnComponent and
// ActivatedComponent, for example, are added to entities by code when first needed.
void RegisterTurnTypes(core::TypeRegistry& registry) {
  registry.Add<TurnsManager>();
  registry.Add<TurnComponent>();
  registry.Add<TurnSettings>();
  registry.Add<GameplaySettings>();
  registry.Add<ActivatedComponent>();
  registry.Add<LightAndDarkness>();
  registry.Add<LightStat>();
  registry.Add<DarknessStat>();
  registry.Add<LightAndDarknessSettings>();
  registry.Add<LightAndDarknessStatusComponent>();
  registry.Add<MagicWorldDiscoveredComponent>();
}

// Each builder here belongs to a component registered above, so a new component with a builder
// needs an entry in both functions.
void RegisterTurnBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<TurnSettingsBuilder>();
  kinds.Add<GameplaySettingsBuilder>();
  kinds.Add<LightStatBuilder>();
  kinds.Add<DarknessStatBuilder>();
  kinds.Add<LightAndDarknessSettingsBuilder>();
  kinds.Add<MagicWorldDiscoveredComponentBuilder>();
}

}  // namespace project
