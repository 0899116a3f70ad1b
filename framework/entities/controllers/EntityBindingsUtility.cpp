/*
 * Resolves the entity's dimension and forwards to that dimension's bindings; no state is kept
 * here, and each call looks the dimension up again. The way back runs from a component to its
 * scene object, to the marker on it, to the id in the marker, and from there to a dimension and a
 * guid, giving null at the first missing step. Forward calls use RequireDimension and dereference
 * its result, while the lookup by id uses GetDimension and accepts null from it.
 */
#include "framework/entities/controllers/EntityBindingsUtility.h"

#include <fmt/format.h>

#include "framework/entities/controllers/SceneObjectId.h"
#include "framework/entities/controllers/SceneObjectLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

std::shared_ptr<EntityBindings> EntityBindingsUtility::BindingsOf(const core::Entity& entity) {
  return DimensionsUtility::RequireDimension(entity)->Bindings();
}

// Takes a mutable entity because a miss runs the factory on it; ExistingMainController takes a
// const one and gives null instead.
MainControllerPtr EntityBindingsUtility::MainController(core::Entity& entity) { return BindingsOf(entity)->MainController(entity); }

MainControllerPtr EntityBindingsUtility::ExistingMainController(const core::Entity& entity) {
  return BindingsOf(entity)->ExistingMainController(entity);
}

EntityControllerPtr EntityBindingsUtility::GetExistingController(const core::Entity& entity, TypeAlias alias) {
  return BindingsOf(entity)->GetExistingController(entity, alias);
}

std::optional<std::vector<EntityControllerPtr>> EntityBindingsUtility::GetAllControllersExceptMain(const core::Entity& entity) {
  return BindingsOf(entity)->GetAllControllersExceptMain(entity);
}

EntityControllerPtr EntityBindingsUtility::CreateController(core::Entity& entity, TypeAlias alias) {
  return BindingsOf(entity)->CreateController(entity, alias);
}

EntityControllerPtr EntityBindingsUtility::GetOrCreateController(core::Entity& entity, TypeAlias alias) {
  return BindingsOf(entity)->GetOrCreateController(entity, alias);
}

// Sets the behaviour's entity as well as linking it, which plain LinkController does not do.
bool EntityBindingsUtility::RegisterBehaviourController(core::Entity& entity, const std::shared_ptr<EntityBehaviour>& behaviour) {
  return BindingsOf(entity)->RegisterBehaviourController(entity, behaviour);
}

EntityControllerPtr EntityBindingsUtility::GetOrInitController(core::Entity& entity, TypeAlias alias) {
  return BindingsOf(entity)->GetOrInitController(entity, alias);
}

bool EntityBindingsUtility::LinkSceneObject(const core::Entity& entity, const SceneObjectPtr& sceneObject) {
  return BindingsOf(entity)->LinkSceneObject(entity, sceneObject);
}

// Only swaps the arguments: either order writes the same table entry and the same marker.
bool EntityBindingsUtility::LinkSceneObject(const SceneObjectPtr& sceneObject, const core::Entity& entity) {
  return LinkSceneObject(entity, sceneObject);
}

void EntityBindingsUtility::UnlinkSceneObject(const core::Entity& entity) { BindingsOf(entity)->UnlinkSceneObject(entity); }

SceneObjectPtr EntityBindingsUtility::SceneObject(const core::Entity& entity) { return BindingsOf(entity)->SceneObject(entity); }

bool EntityBindingsUtility::LinkMainController(const core::Entity& entity, const MainControllerPtr& controller) {
  return BindingsOf(entity)->LinkMainController(entity, controller);
}

void EntityBindingsUtility::UnlinkMainController(const core::Entity& entity) { BindingsOf(entity)->UnlinkMainController(entity); }

// Stores the link and nothing else: the controller's entity is not set and no hook runs, so the
// caller sees to both.
bool EntityBindingsUtility::LinkController(const core::Entity& entity, const EntityControllerPtr& controller) {
  return BindingsOf(entity)->LinkController(entity, controller);
}

// Drops the links without calling Disable on the controllers; EntityDisableUtility runs Disable
// before it comes here.
void EntityBindingsUtility::UnlinkAllControllersExceptMain(const core::Entity& entity) {
  BindingsOf(entity)->UnlinkAllControllersExceptMain(entity);
}

void EntityBindingsUtility::UnlinkAllControllersIncludingMain(const core::Entity& entity) {
  BindingsOf(entity)->UnlinkAllControllersIncludingMain(entity);
}

std::shared_ptr<core::Entity> EntityBindingsUtility::Entity(const EntityId& id) {
  const auto dimension = DimensionsUtility::GetDimension(id.dimensionName);
  // The guid is looked up only within the dimension the id names, so both halves of the id are
  // needed to find the entity.
  return dimension ? dimension->GetEntityById(id.guid) : nullptr;
}

// Linking writes the marker and unlinking clears it, so this reads from the object's side the
// pairing that SceneObject reads from the entity's. The empty id must be caught before the lookup
// by id, because GetDimension raises an error for a name that has no dimension.
std::shared_ptr<core::Entity> EntityBindingsUtility::Entity(const platform::SceneObject& sceneObject) {
  const auto marker = sceneObject.GetComponent<SceneObjectId>();
  // An unlinked object's marker holds the empty id, which names no dimension: it shows no entity.
  return marker && !marker->eId.IsEmpty() ? Entity(marker->eId) : nullptr;
}

std::shared_ptr<core::Entity> EntityBindingsUtility::Entity(const platform::EngineComponent& component) {
  const auto sceneObject = component.GetSceneObject();
  return sceneObject ? Entity(*sceneObject) : nullptr;
}

bool EntityBindingsUtility::LinkToExistingSceneObject(core::Entity& entity) {
  const auto link = entity.GetShared<SceneObjectLinkComponent>();
  if (!link) {
    platform::Log::Error(fmt::format("Нет SceneObjectLinkComponent в конфиге {}", entity.ToString()));
    return false;
  }
  // The object is found by alias and number together.
  const SceneObjectPtr sceneObject = SceneObjectLookup::Find(link->typeAlias, link->number);
  if (!sceneObject) {
    platform::Log::Error(fmt::format("Нет объекта в сцене с id = {} для {}", link->SceneObjectId(), entity.ToString()));
    return false;
  }
  // This can still give false: an entity that already has a live object keeps it, and the
  // presenters log the refusal.
  return LinkSceneObject(entity, sceneObject);
}

// CreateBehaviourController dereferences the result at once, so a missing object becomes an
// exception that names the entity.
SceneObjectPtr EntityBindingsUtility::RequireSceneObject(const core::Entity& entity) {
  SceneObjectPtr sceneObject = SceneObject(entity);
  if (!sceneObject)
    throw platform::InvalidOperationException(entity.ToString() + " has no scene object to put a behaviour on");
  return sceneObject;
}

}  // namespace core
