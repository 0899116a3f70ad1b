/*
 * Stores new components in a vector in the order they are added and answers lookups with the first
 * whose class is the requested one or derives from it. Aliases are dropped by the typed
 * operations, and the remaining alias operations throw.
 */
#include "framework/entities/core/stores/ListIsTypeStructure.h"

namespace core {

void ListIsTypeStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // The size is read at each step, so components the action appends are visited as well.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ComponentPtr component = list[i];
    action(component);
  }
}

ComponentPtr ListIsTypeStructure::AddNew(const ComponentClass&, ComponentPtr created) {
  list.push_back(created);
  return created;
}

ComponentPtr ListIsTypeStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) { return AddNew(type, std::move(created)); }

ComponentPtr ListIsTypeStructure::AddEntry(TypeAlias, ComponentPtr) { NotImplemented("Add(alias, component)"); }

ComponentPtr ListIsTypeStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr) { NotImplemented("AddOrReplace(alias, component)"); }

ComponentPtr ListIsTypeStructure::FindOfClass(const ComponentClass& type) const {
  for (const ComponentPtr& component : list)
    if (type.IsInstance(*component)) return component;
  return nullptr;
}

ComponentPtr ListIsTypeStructure::FindOfClassUnder(const ComponentClass& type, TypeAlias) const { return FindOfClass(type); }

ComponentPtr ListIsTypeStructure::FindUnder(TypeAlias) const { NotImplemented("Get(alias)"); }

}  // namespace core
