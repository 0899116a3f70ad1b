/*
 * Keeps components in a hash map. The storing calls all end in SetEntry, so adding under a taken
 * alias replaces the earlier component and raises nothing. A lookup by alias goes straight to the
 * map, while a lookup by class has to walk it.
 */
#include "framework/entities/core/stores/AliasDictionaryStructure.h"

#include <vector>

namespace core {

void AliasDictionaryStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // A copy, so an action that changes the map does not break the walk.
  std::vector<ComponentPtr> values;
  values.reserve(aliasDictionary.size());
  for (const auto& [alias, component] : aliasDictionary) values.push_back(component);
  // Components the action adds are not visited in this walk, and those it replaces still are.
  for (const ComponentPtr& component : values) action(component);
}

ComponentPtr AliasDictionaryStructure::AddNew(const ComponentClass&, ComponentPtr) { NotImplemented("Add<T>()"); }

ComponentPtr AliasDictionaryStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  return SetEntry(alias, std::move(created));
}

ComponentPtr AliasDictionaryStructure::AddEntry(TypeAlias alias, ComponentPtr component) { return SetEntry(alias, std::move(component)); }

ComponentPtr AliasDictionaryStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  return SetEntry(alias, std::move(component));
}

// Map order is unspecified and can change when the map grows, so do not rely on which of several
// matches is returned. Entries are dereferenced, so a stored component must not be null.
ComponentPtr AliasDictionaryStructure::FindOfClass(const ComponentClass& type) const {
  for (const auto& [alias, component] : aliasDictionary)
    if (type.IsInstance(*component)) return component;
  return nullptr;
}

// The class is not compared, so the result can be of another class.
ComponentPtr AliasDictionaryStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr AliasDictionaryStructure::FindUnder(TypeAlias alias) const {
  const auto found = aliasDictionary.find(alias);
  return found != aliasDictionary.end() ? found->second : nullptr;
}

ComponentPtr AliasDictionaryStructure::SetEntry(TypeAlias alias, ComponentPtr component) {
  aliasDictionary.insert_or_assign(alias, component);
  return component;
}

}  // namespace core
