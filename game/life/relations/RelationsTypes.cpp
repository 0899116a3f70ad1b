/*
 * Registers the relations types in two tables, one for the types themselves and one for the
 * builders that put components on blueprints. A new component goes in the first, and in the second
 * as well when blueprints are to carry it.
 */
#include "game/life/relations/RelationsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/life/relations/AllRelationsSettings.h"
#include "game/life/relations/AllRelationsSettingsBuilder.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationSettings.h"
#include "game/life/relations/RelationSettingsBuilder.h"
#include "game/life/relations/RelationsComponent.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/relations/RelationsGenerationSettings.h"
#include "game/life/relations/RelationsGenerationsSettingsBuilder.h"
#include "game/life/relations/RelationsManager.h"

namespace project {

void RegisterRelationsTypes(core::TypeRegistry& registry) {
  registry.Add<Relation>();
  registry.Add<RelationsManager>();
  registry.Add<RelationsController>();
  registry.Add<RelationsComponent>();
  registry.Add<RelationSettings>();
  registry.Add<AllRelationsSettings>();
  registry.Add<RelationsGenerationSettings>();
}

// Only the settings components get builders. RelationsComponent has none here because
// RelationsController adds it to an entity that lacks one.
void RegisterRelationsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<RelationSettingsBuilder>();
  kinds.Add<AllRelationsSettingsBuilder>();
  kinds.Add<RelationsGenerationsSettingsBuilder>();
}

}  // namespace project
