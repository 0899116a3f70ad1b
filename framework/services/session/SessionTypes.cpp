/*
 * Adds the session's types and its component builder to the registries the caller passes in; a new
 * serializable type or builder of this folder needs its own Add call in the matching function
 * here.
 */
#include "framework/services/session/SessionTypes.h"

#include "framework/services/application/ApplicationState.h"
#include "framework/services/session/EntitiesComponent.h"
#include "framework/services/session/EntitiesComponentBuilder.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"

namespace core {

void RegisterSessionTypes(TypeRegistry& registry) {
  registry.Add<ApplicationState>();
  registry.Add<SessionStateComponent>();
  registry.Add<EntitiesComponent>();
  registry.Add<SessionController>();
}

void RegisterSessionBuilders(ComponentBuilderKinds& kinds) { kinds.Add<EntitiesComponentBuilder>(); }

}  // namespace core
