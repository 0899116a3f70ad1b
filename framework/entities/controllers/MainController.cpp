/*
 * Drives an entity's run-time life from its main controller. SetEntity must come first, because it
 * fetches the initialization record that the other steps read. Initialize rebuilds controllers and
 * scene links, then takes the created or the loaded path by the record's flag. Disable takes
 * things down in order: message, other controllers, scene object, main controller. Both sequences
 * share the scene object cached in g, which SceneObject fills and DisableSceneObject empties.
 */
#include "framework/entities/controllers/MainController.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBehaviour.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/controllers/PreDestroyPublisher.h"
#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/entities/core/IOnAfterLoadedCallbackReceiver.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "platform/core/Exceptions.h"

namespace core {

void MainController::SetEntity(const EntityPtr& entity) {
  // Checked before the base stores anything, so a refused call leaves the former entity and record
  // in place.
  if (!entity) throw platform::ArgumentException(ToString() + " cannot be given an empty entity");
  EntityController::SetEntity(entity);
  // The record is the entity's own component, so a flag changed through this pointer is changed
  // for the entity too.
  initializedComponent = entity->GetOrAdd<InitializedComponent>();
}

void MainController::RequireEntity(std::string_view operation) const {
  if (!e || !initializedComponent)
    throw platform::InvalidOperationException(
        fmt::format("{} has no entity: SetEntity must come before {}", EntityController::ToString(), operation));
}

void MainController::Initialize() {
  RequireEntity("Initialize");
  RunInitializationProcess();
}

bool MainController::FirstTimeInitialization() const {
  RequireEntity("FirstTimeInitialization");
  return initializedComponent->firstTimeInitialization;
}

// The fallback lets SetEntity word its error while no entity is set yet.
std::string MainController::ToString() const { return e ? e->ToString() : EntityController::ToString(); }

void MainController::RunInitializationProcess() {
  PerformInitInstructions();
  PrimeInitialization();
  // One copy: controllers linked by the hooks below are not visited in this run.
  const auto linked = EntityBindingsUtility::GetAllControllersExceptMain(*e);
  // A missing list becomes an empty one, so both paths below can loop without a check.
  const std::vector<EntityControllerPtr> controllers = linked ? *linked : std::vector<EntityControllerPtr>{};
  // Each controller in the copy is initialized before the first created or loaded hook runs, so a
  // hook can count on its siblings' Initialize.
  for (const auto& controller : controllers) controller->Initialize();
  if (initializedComponent->firstTimeInitialization)
    RunCreatedPath(controllers);
  else
    RunLoadedPath(controllers);
  FinishInitialization();
}

void MainController::RunCreatedPath(const std::vector<EntityControllerPtr>& controllers) {
  OnBeforeCreated();
  e->ForEachComponent([this](const ComponentPtr& component) {
    // The cast gives null for a component that does not implement the receiver interface, and such
    // components are skipped.
    if (auto* receiver = dynamic_cast<IOnAfterCreatedCallbackReceiver*>(component.get())) receiver->OnAfterCreated(*e);
  });
  for (const auto& controller : controllers) controller->OnAfterCreated();
  // The main controller's own hook comes last, when components and the other controllers have
  // already had theirs.
  OnAfterCreated();
  // Cleared only after the last hook: FirstTimeInitialization still answers true inside the hooks,
  // and an exception from one leaves the flag set, so another Initialize takes the created path
  // again.
  initializedComponent->firstTimeInitialization = false;
}

void MainController::RunLoadedPath(const std::vector<EntityControllerPtr>& controllers) {
  OnBeforeLoaded();
  e->ForEachComponent([this](const ComponentPtr& component) {
    if (auto* receiver = dynamic_cast<IOnAfterLoadedCallbackReceiver*>(component.get())) receiver->OnAfterLoaded(*e);
  });
  for (const auto& controller : controllers) controller->OnAfterLoaded();
  OnAfterLoaded();
}

// Example: with two recorded aliases, if creating the first controller records a third, the next
// size check sees 3 and the third is created as well.
void MainController::PerformInitInstructions() {
  // The list is re-read on every step: a recreated controller may record another one.
  for (std::size_t i = 0; i < initializedComponent->initializedControllers.size(); ++i) {
    // Copied by value, because creating a controller may grow the list and leave a reference into
    // it dangling.
    const TypeAlias alias = initializedComponent->initializedControllers[i];
    EntityBindingsUtility::GetOrCreateController(*e, alias);
  }
  // Recorded controllers are recreated even for an entity that involves no scene object; only the
  // linking below is left out.
  if (!initializedComponent->involveSceneObject) return;
  switch (initializedComponent->mode) {
    case SceneObjectInitializationMode::Custom: InitSceneObject(); break;
    case SceneObjectInitializationMode::LinkToExistingSceneObject: EntityBindingsUtility::LinkToExistingSceneObject(*e); break;
  }
  const SceneObjectPtr sceneObject = SceneObject();
  if (!sceneObject) return;
  // Behaviours linked here are in the bindings before RunInitializationProcess takes its copy, so
  // they receive Initialize and the hooks in the same run.
  for (const auto& behaviour : sceneObject->GetComponentsInChildren<EntityBehaviour>()) {
    // The entity is set before linking, so the bindings do not receive a behaviour that lacks one.
    behaviour->SetEntity(e);
    EntityBindingsUtility::LinkController(*e, behaviour);
  }
}

// A miss is not remembered: an empty answer leaves g empty and the next call asks the bindings
// again. That path reads e, so an entity must be set by then.
SceneObjectPtr MainController::SceneObject() {
  if (auto cached = g.Get()) return cached;
  SceneObjectPtr found = EntityBindingsUtility::SceneObject(*e);
  g = found;
  return found;
}

platform::Transform& MainController::GetTransform() {
  const SceneObjectPtr sceneObject = SceneObject();
  if (!sceneObject) throw platform::InvalidOperationException(ToString() + " has no scene object to place");
  // Part of the object, which its scene or parent owns: callers use it at once and do not keep it.
  return sceneObject->GetTransform();
}

platform::Vector3 MainController::Position() { return GetTransform().Position(); }

void MainController::SetPosition(platform::Vector3 position) { GetTransform().SetPosition(position); }

platform::Quaternion MainController::Rotation() { return GetTransform().Rotation(); }

void MainController::SetRotation(platform::Quaternion rotation) { GetTransform().SetRotation(rotation); }

void MainController::Disable() {
  if (isDisabling) return;
  RequireEntity("Disable");
  // Set after RequireEntity, so a call refused for lack of an entity can be repeated later, and
  // before the steps, so a listener or controller that calls Disable again returns at once.
  isDisabling = true;
  // Unlinking drops the bindings' hold on this controller; stay alive until the sequence ends.
  const auto keepAlive = weak_from_this().lock();
  // Listeners are told first, while the controllers and the scene object are still linked.
  DisableSendMessages();
  EntityDisableUtility::DisableControllersExceptMain(*e);
  DisableSceneObject();
  DisableClearEvents();
  DisableMainController();
}

void MainController::DisableSendMessages() { PreDestroyPublisher::Publish(static_cast<IMainController&>(*this)); }

void MainController::DisableSceneObject() {
  // Taken into a local first: once the cache is emptied and the bindings unlinked, SceneObject
  // could no longer supply it.
  const SceneObjectPtr sceneObject = SceneObject();
  g.Reset();
  if (!sceneObject) return;
  EntityBindingsUtility::UnlinkSceneObject(*e);
  ProceedSceneObjectDisabling(sceneObject);
}

// The bindings have already dropped the object at this point, so an override must work with the
// argument and not with SceneObject.
void MainController::ProceedSceneObjectDisabling(const SceneObjectPtr& sceneObject) {
  // Objects placed in the scene stay where they are.
  if (e->HasComponent(SceneObjectLinkComponent::Alias)) return;
  ReleaseSceneObject(sceneObject);
}

void MainController::DisableMainController() { EntityBindingsUtility::UnlinkMainController(*e); }

void MainController::DestroyEntity() { EntityDisableUtility::DestroyEntity(*e); }

void MainController::ReleaseSceneObject(const SceneObjectPtr& sceneObject) { SceneObjectReleaser::Release(sceneObject); }

// Bypasses the releaser, for a subclass whose object should not go back to the asset system; an
// empty pointer is ignored.
void MainController::DestroySceneObject(const SceneObjectPtr& sceneObject) {
  if (sceneObject) sceneObject->Destroy();
}

}  // namespace core
