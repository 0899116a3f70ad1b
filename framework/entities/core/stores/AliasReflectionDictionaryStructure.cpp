/*
 * Files components in one hash map under two sources of keys: typed calls take the alias
 * registered for the class, entry calls take the alias they are given. A component is therefore
 * found by class only if it was filed under that class's alias.
 */
#include "framework/entities/core/stores/AliasReflectionDictionaryStructure.h"

#include <vector>

namespace core {

void AliasReflectionDictionaryStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // A copy, so an action that changes the map does not break the walk.
  std::vector<ComponentPtr> values;
  values.reserve(aliasDictionary.size());
  for (const auto& [alias, component] : aliasDictionary) values.push_back(component);
  for (const ComponentPtr& component : values) action(component);
}

ComponentPtr AliasReflectionDictionaryStructure::AddNew(const ComponentClass& type, ComponentPtr created) {
  return SetEntry(type.StrictAlias(), std::move(created));
}

ComponentPtr AliasReflectionDictionaryStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) {
  return AddNew(type, std::move(created));
}

// The alias is not compared with the component's own. Filed under a different one, the component
// is missed by a search for its class and returned by a search for the class owning that alias.
ComponentPtr AliasReflectionDictionaryStructure::AddEntry(TypeAlias alias, ComponentPtr component) {
  return SetEntry(alias, std::move(component));
}

ComponentPtr AliasReflectionDictionaryStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  return SetEntry(alias, std::move(component));
}

// A single hash lookup, with no walk over the entries. A derived component filed under its own
// alias is not found through its base class.
ComponentPtr AliasReflectionDictionaryStructure::FindOfClass(const ComponentClass& type) const {
  const auto found = aliasDictionary.find(type.StrictAlias());
  return found != aliasDictionary.end() ? found->second : nullptr;
}

ComponentPtr AliasReflectionDictionaryStructure::FindOfClassUnder(const ComponentClass& type, TypeAlias) const {
  return FindOfClass(type);
}

ComponentPtr AliasReflectionDictionaryStructure::FindUnder(TypeAlias) const { NotImplemented("Get(alias)"); }

ComponentPtr AliasReflectionDictionaryStructure::SetEntry(TypeAlias alias, ComponentPtr component) {
  // Copied and not moved, because the same pointer is returned next.
  aliasDictionary.insert_or_assign(alias, component);
  return component;
}

}  // namespace core
