/*
 * Appends new components to a vector and finds them by testing each one's class from the front.
 * Operations that depend on an alias or a given component throw, and the typed ones drop the alias
 * they are given.
 */
#include "framework/entities/core/stores/ListAsTypeStructure.h"

namespace core {

void ListAsTypeStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Indexing and copying keep this valid if the action adds a component: push_back may
    // reallocate, which would invalidate iterators and references.
    const ComponentPtr component = list[i];
    action(component);
  }
}

ComponentPtr ListAsTypeStructure::AddNew(const ComponentClass&, ComponentPtr created) {
  list.push_back(created);
  return created;
}

ComponentPtr ListAsTypeStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) { return AddNew(type, std::move(created)); }

ComponentPtr ListAsTypeStructure::AddEntry(TypeAlias, ComponentPtr) { NotImplemented("Add(alias, component)"); }

ComponentPtr ListAsTypeStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr) { NotImplemented("AddOrReplace(alias, component)"); }

ComponentPtr ListAsTypeStructure::FindOfClass(const ComponentClass& type) const {
  for (const ComponentPtr& component : list)
    if (type.IsInstance(*component)) return component;
  return nullptr;
}

// With the alias dropped, Get<T>(alias) gives the same component as Get<T>().
ComponentPtr ListAsTypeStructure::FindOfClassUnder(const ComponentClass& type, TypeAlias) const { return FindOfClass(type); }

ComponentPtr ListAsTypeStructure::FindUnder(TypeAlias) const { NotImplemented("Get(alias)"); }

}  // namespace core
