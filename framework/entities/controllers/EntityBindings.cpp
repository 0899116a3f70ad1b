/*
 * Turns lookups into get-or-create: the presenters are asked first, and on a miss the ECF factory
 * makes a controller that is linked before it is returned. The presenters hold the links, so a
 * later call finds the same controller. Only InitController, which GetOrInitController falls back
 * to, runs the hooks and records the alias.
 */
#include "framework/entities/controllers/EntityBindings.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBehaviour.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"

namespace core {

MainControllerPtr EntityBindings::MainController(Entity& entity) {
  if (auto existing = presenters.GetMainController(entity)) return existing;
  MainControllerPtr made = ECF::CreateMainController(entity);
  // The factory may give nothing; then no link is written and the next call asks it again.
  if (made) presenters.LinkMainController(entity, made);
  return made;
}

EntityControllerPtr EntityBindings::CreateController(Entity& entity, TypeAlias alias) {
  EntityControllerPtr controller = ECF::CreateController(entity, alias);
  presenters.LinkController(entity, controller);
  return controller;
}

std::shared_ptr<EntityLogic> EntityBindings::CreateController(Entity& entity, const EntityLogic& source) {
  auto controller = ECF::CreateController(entity, source);
  presenters.LinkController(entity, controller);
  return controller;
}

EntityControllerPtr EntityBindings::GetOrCreateController(Entity& entity, TypeAlias alias) {
  if (auto existing = presenters.GetExistingController(entity, alias)) return existing;
  return CreateController(entity, alias);
}

bool EntityBindings::RegisterBehaviourController(Entity& entity, const std::shared_ptr<EntityBehaviour>& behaviour) {
  // shared_from_this needs an entity already owned by a shared_ptr.
  behaviour->SetEntity(entity.shared_from_this());
  return presenters.LinkController(entity, behaviour);
}

EntityControllerPtr EntityBindings::GetOrInitController(Entity& entity, TypeAlias alias) {
  // A controller that is already linked comes back as it is, without its hooks being run.
  if (auto existing = presenters.GetExistingController(entity, alias)) return existing;
  return InitController(entity, alias);
}

EntityControllerPtr EntityBindings::InitController(Entity& entity, TypeAlias alias) {
  const auto record = entity.GetOrAdd<InitializedComponent>();
  // Linking comes before the hooks, so a hook that looks this alias up can find the controller.
  EntityControllerPtr controller = CreateController(entity, alias);
  controller->Initialize();
  controller->OnAfterCreated();
  // Recorded last, so a hook that throws leaves the alias out.
  record->initializedControllers.push_back(alias);
  return controller;
}

}  // namespace core
