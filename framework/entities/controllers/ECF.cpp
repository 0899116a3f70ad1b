/*
 * Makes entities and their controllers and ties each pair together, keeping no state of its own. A
 * path that creates an entity resolves the dimension first, then gets the entity, adds it to the
 * dimension, gives it to the controller and links the two. Adding comes before linking because a
 * main controller is looked up through the bindings of its entity's dimension. A missing class is
 * treated in two ways: creation by alias throws, while creation by an entity's own type returns
 * null.
 */
#include "framework/entities/controllers/ECF.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {

std::shared_ptr<ITypeAlias> RegisteredInstance(TypeAlias alias, const char* kind) {
  auto made = TypeUtilities::GetTypeAliasInstance(alias);
  if (!made) throw platform::ArgumentException(fmt::format("No {} class is registered for alias {}", kind, ToString(alias)));
  return made;
}

void Link(Entity& entity, const MainControllerPtr& controller) { EntityBindingsUtility::LinkMainController(entity, controller); }

}  // namespace

// shared_from_this needs an entity already held by a shared_ptr; one on the stack would throw
// std::bad_weak_ptr.
void ECF::Bind(IEntityController& controller, Entity& entity) { controller.SetEntity(entity.shared_from_this()); }

DimensionPtr ECF::DimensionOrCurrent(const DimensionPtr& dimension) {
  if (dimension) return dimension;
  if (!Dimension::Current()) throw platform::InvalidOperationException("There is no current dimension to create entities in");
  return Dimension::Current();
}

// An unregistered type passes through the cast as null, which callers must check; a missing type
// or a class of the wrong kind throws instead.
MainControllerPtr ECF::SelectMainController(const Entity& entity) {
  const TypeAlias type = entity.Type();
  if (type == TypeAlias::None)
    throw platform::InvalidOperationException(
        fmt::format("Невозможно создать IMainController, не указан тип для {}", entity.ToString()));
  return ControllerCast<IMainController>(TypeUtilities::GetTypeAliasInstance(type));
}

MainControllerPtr ECF::CreateMainController(Entity& entity) {
  MainControllerPtr controller = SelectMainController(entity);
  if (!controller) {
    platform::Log::Error("Нет контроллера в фабрике для " + entity.ToString());
    return nullptr;
  }
  Bind(*controller, entity);
  return controller;
}

MainControllerPtr ECF::CreateWithNewEntity(TypeAlias alias, const DimensionPtr& dimension) {
  // Made and cast before the entity exists, so a bad alias throws with the dimension unchanged.
  auto controller = ControllerCast<IMainController>(RegisteredInstance(alias, "main controller"));
  AddNewEntityFor(controller, alias, dimension);
  return controller;
}

void ECF::AddNewEntityFor(const MainControllerPtr& controller, TypeAlias alias, const DimensionPtr& dimension) {
  const DimensionPtr target = DimensionOrCurrent(dimension);
  auto entity = std::make_shared<Entity>();
  // The type goes on before AddEntity, so the dimension never holds the entity untyped.
  entity->AddOrReplace(std::make_shared<TypeComponent>(alias));
  target->AddEntity(entity);
  Bind(*controller, *entity);
  Link(*entity, controller);
}

MainControllerPtr ECF::CreateWithEntityBuilder(const std::string& blueprintId, const DimensionPtr& dimension) {
  const auto creator = BlueprintCreatorLookup::Find(blueprintId);
  return creator ? CreateWithEntityCreator(*creator, dimension) : nullptr;
}

MainControllerPtr ECF::CreateWithEntityCreator(const IEntityCreator& creator, const DimensionPtr& dimension) {
  const DimensionPtr target = DimensionOrCurrent(dimension);
  const EntityPtr entity = creator.CreateEntity();
  if (!entity) return nullptr;
  // Selected before AddEntity, so a type without a class leaves the dimension as it was.
  MainControllerPtr controller = SelectMainController(*entity);
  if (!controller) return nullptr;
  target->AddEntity(entity);
  Bind(*controller, *entity);
  Link(*entity, controller);
  return controller;
}

// The controller comes ready from the caller, so the entity's type is not consulted here and may
// even be None.
bool ECF::AddCreatedEntityFor(const IEntityCreator& creator, const MainControllerPtr& controller, const DimensionPtr& dimension) {
  const DimensionPtr target = DimensionOrCurrent(dimension);
  const EntityPtr entity = creator.CreateEntity();
  if (!entity) return false;
  target->AddEntity(entity);
  Bind(*controller, *entity);
  Link(*entity, controller);
  return true;
}

// Looks in the one dimension only: a second entity of the alias elsewhere does not count.
EntityPtr ECF::TheEntityOfType(TypeAlias alias, const DimensionPtr& dimension) {
  const DimensionPtr target = DimensionOrCurrent(dimension);
  const auto entities = target->GetEntitiesByType(alias);
  if (entities.empty()) return nullptr;
  if (entities.size() == 1) return entities.front();
  throw platform::InvalidOperationException(
      fmt::format("Существует {} сущностей типа {} в {}. Для", entities.size(), ToString(alias), target->ToString()) +
      "операции CreateWithExistingOrNewEntity сущность должна быть или одна, или не существовать вовсе");
}

MainControllerPtr ECF::MainControllerOf(Entity& entity) { return EntityBindingsUtility::MainController(entity); }

EntityControllerPtr ECF::CreateController(Entity& entity, TypeAlias alias) {
  auto controller = ControllerCast<IEntityController>(RegisteredInstance(alias, "controller"));
  Bind(*controller, entity);
  return controller;
}

// The source itself stays unbound, so one asset can serve many entities.
std::shared_ptr<EntityLogic> ECF::CreateController(Entity& entity, const EntityLogic& source) {
  auto copy = source.Instantiate();
  Bind(*copy, entity);
  return copy;
}

}  // namespace core
