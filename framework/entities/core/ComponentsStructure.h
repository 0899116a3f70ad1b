#pragma once

#include <functional>
#include <memory>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/TypeAliasCollection.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// An entity's own components, at most one per alias, in ascending alias order.
// Saved as capacity byte, count byte, then the components as tagged records.
class ComponentsStructure final : public TypeAliasCollection<ComponentPtr>, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ComponentsStructure;
  static constexpr int DefaultCapacity = 30;
  // The saved form keeps capacity and count in one byte each.
  static constexpr int MaxSavedCapacity = 255;

  ComponentsStructure() : TypeAliasCollection(DefaultCapacity) {}
  explicit ComponentsStructure(int capacity) : TypeAliasCollection(capacity) {}
  explicit ComponentsStructure(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  using TypeAliasCollection::Add;
  using TypeAliasCollection::Get;
  // Under the item's own alias; an alias already held raises ArgumentOutOfRangeException.
  const ComponentPtr& Add(ComponentPtr item);
  // A new T made with its constructor, under its own alias or the given one.
  template <class T>
  std::shared_ptr<T> Add();
  template <class T>
  std::shared_ptr<T> Add(TypeAlias alias);
  // By the class's alias from the registry, strictly.
  template <class T>
  std::shared_ptr<T> Get() const;
  // Nothing when absent; InvalidCastException when the stored component is not a T.
  template <class T>
  std::shared_ptr<T> Get(TypeAlias alias) const;

  // Visits a copy of the entries, so the action may change the store.
  void ForEach(const std::function<void(const ComponentPtr&)>& action) const;

  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;
};

}  // namespace core

#include "framework/entities/core/ComponentCast.h"
#include "framework/foundation/registry/TypeUtilities.h"

namespace core {

template <class T>
std::shared_ptr<T> ComponentsStructure::Add() {
  auto made = std::make_shared<T>();
  const TypeAlias alias = made->GetTypeAlias();
  TypeAliasCollection::Add(alias, made);
  return made;
}

template <class T>
std::shared_ptr<T> ComponentsStructure::Add(TypeAlias alias) {
  auto made = std::make_shared<T>();
  TypeAliasCollection::Add(alias, made);
  return made;
}

template <class T>
std::shared_ptr<T> ComponentsStructure::Get() const {
  return Get<T>(TypeUtilities::GetStrictTypeAlias<T>());
}

template <class T>
std::shared_ptr<T> ComponentsStructure::Get(TypeAlias alias) const {
  return ComponentCast<T>(TypeAliasCollection::Get(alias));
}

}  // namespace core
