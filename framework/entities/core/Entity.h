#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/entities/core/ComponentCast.h"
#include "framework/entities/core/ComponentsStructure.h"
#include "framework/entities/core/EntityId.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/entities/core/IEntityCreator.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// The unit of game state: a guid inside a dimension and at most one component per alias, sorted by
// alias. Read-only components are not held: they are answered from the entity's blueprint.
// Entities are shared objects; whoever may outlive one holds a weak_ptr or its EntityId.
class Entity final : public IBinarySerializable, public IEntityCreator, public std::enable_shared_from_this<Entity> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Entity;

  Entity() : Entity(ComponentsStructure::DefaultCapacity) {}
  explicit Entity(int componentsCapacity) : componentStructure(componentsCapacity) {}
  explicit Entity(BlankTag) : componentStructure(Blank) {}

  // Identity.
  void SetDimension(DimensionName name) { dimensionName = name; }
  void SetGuid(std::int32_t value) { guid = value; }
  std::int32_t Guid() const { return guid; }
  DimensionName GetDimensionName() const { return dimensionName; }
  bool IsUnique() const { return isUnique; }
  // guid + (low byte of the dimension) * 100,000,000, wrapping as a signed 32-bit number.
  std::int32_t GlobalId() const;
  // Spelled Id because a member cannot share the name of the EntityId type it returns.
  EntityId Id() const { return {guid, dimensionName}; }
  // The alias of the own TypeComponent, None without one.
  TypeAlias Type() const;
  std::optional<std::string> BlueprintId() const;
  std::shared_ptr<const IEntityBlueprint> Blueprint() const;
  // "[blueprint, Type, dimension]".
  std::string ToString() const;

  // Component access by alias.
  ComponentPtr GetInstanceComponent(TypeAlias alias) const { return componentStructure.Get(alias); }
  ComponentPtr GetStaticComponent(TypeAlias alias) const;
  ComponentPtr GetComponent(TypeAlias alias) const;
  bool HasInstanceComponent(TypeAlias alias) const { return componentStructure.HasElement(alias); }
  bool HasComponent(TypeAlias alias) const;
  // Refuses an alias already held (ArgumentOutOfRangeException) and leaves the store unchanged.
  ComponentPtr AddInstanceComponent(TypeAlias alias, ComponentPtr component);
  ComponentPtr AddInstanceComponent(TypeAlias alias);
  ComponentPtr AddOrReplace(ComponentPtr component);
  ComponentPtr GetOrAddComponent(TypeAlias alias);
  void AddOrReplaceCopy(TypeAlias alias, const Entity* source);
  // Visits a copy of the store in alias order, so the action may add components.
  void ForEachComponent(const std::function<void(const ComponentPtr&)>& action) const;

  // Component access by class; the class's alias comes from the registry, strictly.
  template <class T>
  std::shared_ptr<T> GetInstanceComponent() const {
    return GetInstanceComponent<T>(StrictAlias<T>());
  }
  template <class T>
  std::shared_ptr<T> GetInstanceComponent(TypeAlias alias) const {
    return ComponentCast<T>(GetInstanceComponent(alias));
  }
  template <class T>
  std::shared_ptr<T> GetStaticComponent() const;
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    return Component::IsReadOnly<T>() ? GetStaticComponent<T>() : GetInstanceComponent<T>();
  }
  template <class T>
  std::shared_ptr<T> AddInstanceComponent() {
    auto component = std::make_shared<T>();
    const TypeAlias alias = component->GetTypeAlias();
    return ComponentCast<T>(AddInstanceComponent(alias, std::move(component)));
  }
  template <class T>
  std::shared_ptr<T> AddInstanceComponent(TypeAlias alias) {
    return ComponentCast<T>(AddInstanceComponent(alias, std::make_shared<T>()));
  }
  template <class T>
  std::shared_ptr<T> AddOrReplace() {
    return ComponentCast<T>(AddOrReplace(std::make_shared<T>()));
  }
  template <class T>
  std::shared_ptr<T> GetOrAddComponent() {
    return GetOrAddComponent<T>(StrictAlias<T>());
  }
  template <class T>
  std::shared_ptr<T> GetOrAddComponent(TypeAlias alias) {
    if (auto present = GetInstanceComponent(alias)) return ComponentCast<T>(present);
    return AddInstanceComponent<T>(alias);
  }
  template <class T>
  std::shared_ptr<T> GetOrCopyFrom(TypeAlias alias, const Entity& source);

  // Typed accessors: the class's alias is its constant, so a read or an add is one binary search.
  // Get: the own component or nothing. GetShared: through GetComponent (read-only classes answer
  // from the blueprint). GetFromBlueprint: the blueprint chain directly. GetOrAdd: the own component,
  // made with the given constructor arguments first when absent. GetOrAddCreated: as GetOrAdd, and a
  // new component receives OnAfterCreated with this entity.
  template <class T>
  std::shared_ptr<T> Get() const {
    return ComponentCast<T>(componentStructure.Get(T::Alias));
  }
  template <class T>
  std::shared_ptr<T> GetShared() const {
    return ComponentCast<T>(GetComponent(T::Alias));
  }
  template <class T>
  std::shared_ptr<T> GetFromBlueprint() const {
    return ComponentCast<T>(GetStaticComponent(T::Alias));
  }
  template <class T, class... Args>
  std::shared_ptr<T> GetOrAdd(Args&&... constructorArguments);
  template <class T>
  std::shared_ptr<T> GetOrAddCreated();
  bool IsLocked() const;

  // Controller accessors over the bindings of the entity's dimension, by the class's alias constant.
  // GetExisting never creates; GetOrCreate makes and links a controller without initializing it;
  // GetOrInit also initializes it and records it, so that the loaded entity gets it back.
  template <class T>
  std::shared_ptr<T> GetExisting() const;
  template <class T>
  std::shared_ptr<T> GetOrCreate();
  template <class T>
  std::shared_ptr<T> GetOrInit();

  // Ends the entity's active life. With a main controller linked, that controller's Disable runs the
  // whole shutdown and the entity stays in its dimension; otherwise PreDestroy is sent, the further
  // controllers are disabled by priority and unlinked, and the entity leaves its dimension.
  void Disable();

  // Copies, persistence, the rest.
  std::shared_ptr<Entity> Clone() const;
  std::shared_ptr<Entity> ExactClone() const { return Clone(); }
  std::shared_ptr<Entity> CreateEntity() const override { return Clone(); }
  const ComponentsStructure& Components() const { return componentStructure; }
  // The system keeps no main UI item for entities: always raises MissingMainUiItemException, an
  // ArgumentException.
  [[noreturn]] void GetMainUiItem() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  template <class T>
  static TypeAlias StrictAlias();

  std::int32_t guid = 0;
  DimensionName dimensionName = DimensionName::None;
  bool isUnique = false;
  // Held by value: an entity and its store are one allocation.
  ComponentsStructure componentStructure;
  // Filled on first need, never saved, never cleared once a blueprint was found.
  mutable std::weak_ptr<const IEntityBlueprint> blueprint;
};

using EntityPtr = std::shared_ptr<Entity>;

}  // namespace core

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/TypeName.h"

namespace core {

template <class T>
std::shared_ptr<T> Entity::GetExisting() const {
  return ControllerCast<T>(EntityBindingsUtility::GetExistingController(*this, T::Alias));
}

template <class T>
std::shared_ptr<T> Entity::GetOrCreate() {
  return ControllerCast<T>(EntityBindingsUtility::GetOrCreateController(*this, T::Alias));
}

template <class T>
std::shared_ptr<T> Entity::GetOrInit() {
  return ControllerCast<T>(EntityBindingsUtility::GetOrInitController(*this, T::Alias));
}

template <class T>
TypeAlias Entity::StrictAlias() {
  return TypeUtilities::GetStrictTypeAlias<T>();
}

template <class T>
std::shared_ptr<T> Entity::GetStaticComponent() const {
  const auto found = Blueprint();
  if (!found) return nullptr;
  return ComponentCast<T>(found->FindComponent([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }));
}

template <class T>
std::shared_ptr<T> Entity::GetOrCopyFrom(TypeAlias alias, const Entity& source) {
  if (auto present = GetInstanceComponent(alias)) return ComponentCast<T>(present);
  const ComponentPtr original = source.GetInstanceComponent(alias);
  if (!original)
    throw platform::InvalidOperationException(fmt::format("{} – нет такого компонента для копирования на {} с {}",
                                                          platform::TypeNameOf<T>(), ToString(), source.ToString()));
  return ComponentCast<T>(AddInstanceComponent(alias, original->Clone()));
}

template <class T, class... Args>
std::shared_ptr<T> Entity::GetOrAdd(Args&&... constructorArguments) {
  const int index = componentStructure.BinarySearch(T::Alias);
  if (index >= 0) return ComponentCast<T>(componentStructure.ElementAt(index));
  auto made = std::make_shared<T>(std::forward<Args>(constructorArguments)...);
  componentStructure.InsertAtIndex(T::Alias, made, ~index);
  return made;
}

template <class T>
std::shared_ptr<T> Entity::GetOrAddCreated() {
  if (auto present = Get<T>()) return present;
  auto made = AddInstanceComponent<T>(T::Alias);
  made->OnAfterCreated(*this);
  return made;
}

}  // namespace core
