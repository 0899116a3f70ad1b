#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/EntityLogic.h"
#include "framework/entities/controllers/IMainController.h"
#include "framework/entities/controllers/MainControllerOfClass.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/IEntityCreator.h"
#include "framework/foundation/registry/TypeUtilities.h"

namespace core {

class Dimension;
class Entity;
using DimensionPtr = std::shared_ptr<Dimension>;
using EntityPtr = std::shared_ptr<Entity>;

// The entity factory: entities with their main controller, and plain controllers for existing entities.
// A null dimension means Dimension::Current(). "Added" is Dimension::AddEntity (the dimension's name and
// the next guid); "linked" is EntityBindingsUtility::LinkMainController. Nothing here initializes: the
// caller calls Initialize.
class ECF {
 public:
  // A new instance of the class registered for the entity's type alias, or nothing when none is.
  // An entity without a type raises InvalidOperationException; a class that is no main controller raises
  // InvalidCastException.
  static MainControllerPtr SelectMainController(const Entity& entity);
  // SelectMainController with SetEntity; logs "Нет контроллера в фабрике для {entity}" and gives nothing
  // when no class answers. Not linked.
  static MainControllerPtr CreateMainController(Entity& entity);

  // A new entity typed by the alias, added, its controller set and linked. The alias must name a main
  // controller class (ArgumentException when no class is registered for it).
  static MainControllerPtr CreateWithNewEntity(TypeAlias alias, const DimensionPtr& dimension = nullptr);
  template <class T>
  static std::shared_ptr<T> CreateWithNewEntity(const DimensionPtr& dimension = nullptr) {
    auto controller = std::make_shared<T>();
    AddNewEntityFor(controller, controller->GetTypeAlias(), dimension);
    return controller;
  }
  template <class T>
  static std::shared_ptr<T> CreateWithNewEntity(TypeAlias alias, const DimensionPtr& dimension = nullptr) {
    return ControllerCast<T>(CreateWithNewEntity(alias, dimension));
  }

  // The main controller of the one entity of the alias (made and linked when absent), or a new entity
  // when there is none; two or more raise InvalidOperationException.
  template <class T>
  static std::shared_ptr<T> CreateWithExistingOrNewEntity(TypeAlias alias, const DimensionPtr& dimension = nullptr) {
    if (const EntityPtr existing = TheEntityOfType(alias, dimension))
      return MainControllerOfClass<T>(*existing, MainControllerOf(*existing));
    return CreateWithNewEntity<T>(alias, dimension);
  }
  template <class T>
  static std::shared_ptr<T> CreateWithExistingOrNewEntity(const DimensionPtr& dimension = nullptr) {
    return CreateWithExistingOrNewEntity<T>(TypeUtilities::GetStrictTypeAlias<T>(), dimension);
  }

  // Nothing when no blueprint has the id.
  static MainControllerPtr CreateWithEntityBuilder(const std::string& blueprintId, const DimensionPtr& dimension = nullptr);
  // The creator's new entity with the main controller its type selects; when none is selected the entity
  // is dropped unadded and nothing is given.
  static MainControllerPtr CreateWithEntityCreator(const IEntityCreator& creator, const DimensionPtr& dimension = nullptr);
  // As above, with a new T as main controller whatever the entity's type.
  template <class T>
  static std::shared_ptr<T> CreateWithEntityBuilder(const std::string& blueprintId, const DimensionPtr& dimension = nullptr) {
    const auto creator = BlueprintCreatorLookup::Find(blueprintId);
    return creator ? CreateWithEntityCreator<T>(*creator, dimension) : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> CreateWithEntityCreator(const IEntityCreator& creator, const DimensionPtr& dimension = nullptr) {
    auto controller = std::make_shared<T>();
    return AddCreatedEntityFor(creator, controller, dimension) ? controller : nullptr;
  }

  // A controller for an existing entity, its entity set; not linked.
  template <class T>
  static std::shared_ptr<T> CreateController(Entity& entity) {
    auto controller = std::make_shared<T>();
    Bind(*controller, entity);
    return controller;
  }
  // From the registry; the alias must name a controller class (ArgumentException when no class is
  // registered for it, InvalidCastException when the class is no controller).
  static EntityControllerPtr CreateController(Entity& entity, TypeAlias alias);
  // The entity's own copy of a logic asset.
  static std::shared_ptr<EntityLogic> CreateController(Entity& entity, const EntityLogic& source);

 private:
  static void Bind(IEntityController& controller, Entity& entity);
  static DimensionPtr DimensionOrCurrent(const DimensionPtr& dimension);
  // A new entity with a TypeComponent of the alias, added, the controller's entity set, linked.
  static void AddNewEntityFor(const MainControllerPtr& controller, TypeAlias alias, const DimensionPtr& dimension);
  // The creator's entity added, the controller's entity set, linked; false when the creator made nothing.
  static bool AddCreatedEntityFor(const IEntityCreator& creator, const MainControllerPtr& controller,
                                  const DimensionPtr& dimension);
  // The one entity of the alias, nothing for none; two or more raise InvalidOperationException.
  static EntityPtr TheEntityOfType(TypeAlias alias, const DimensionPtr& dimension);
  // The entity's main controller from its dimension's bindings, made and linked when absent.
  static MainControllerPtr MainControllerOf(Entity& entity);
};

}  // namespace core
