/*
 * Registers the problem classes with the framework in three separate steps. The first adds the
 * controllers and components, the second the blueprint builders, and the third the effect kinds
 * under their names. A new class may need an entry in more than one of them.
 */
#include "game/events/problems/ProblemsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/events/effects/problems/FinishAllTargetProblemsGameEffect.h"
#include "game/events/effects/problems/ProblemExpiredGameEffect.h"
#include "game/events/effects/problems/ProblemResolvedGameEffect.h"
#include "game/events/problems/Problem.h"
#include "game/events/problems/ProblemSettings.h"
#include "game/events/problems/ProblemSettingsBuilder.h"
#include "game/events/problems/ProblemSource.h"
#include "game/events/problems/ProblemSourceSettings.h"
#include "game/events/problems/ProblemSourceSettingsBuilder.h"
#include "game/events/problems/ProblemSourcesIdsComponent.h"
#include "game/events/problems/ProblemSourcesIdsComponentBuilder.h"
#include "game/events/problems/ProblemStatusComponent.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/life/records/DesignerKinds.h"

namespace project {

void RegisterProblemsTypes(core::TypeRegistry& registry) {
  registry.Add<ProblemsManager>();
  registry.Add<ProblemSource>();
  registry.Add<Problem>();
  registry.Add<ProblemSourcesIdsComponent>();
  registry.Add<ProblemSourceSettings>();
  registry.Add<ProblemSettings>();
  // This component has no builder below: it holds the saved state of a running problem, not
  // designer data.
  registry.Add<ProblemStatusComponent>();
}

void RegisterProblemsBuilders(core::ComponentBuilderKinds& kinds) {
  // One builder for each component here that is marked ReadOnly; a new designer component needs
  // its own line as well as its entry among the types.
  kinds.Add<ProblemSourcesIdsComponentBuilder>();
  kinds.Add<ProblemSourceSettingsBuilder>();
  kinds.Add<ProblemSettingsBuilder>();
}

void RegisterProblemsKinds(DesignerKinds& kinds) {
  // The names are literals, so renaming a class does not change the name its kind is registered
  // under.
  kinds.Add<ProblemResolvedGameEffect>("ProblemResolvedGameEffect");
  kinds.Add<ProblemExpiredGameEffect>("ProblemExpiredGameEffect");
  kinds.Add<FinishAllTargetProblemsGameEffect>("FinishAllTargetProblemsGameEffect");
}

}  // namespace project
