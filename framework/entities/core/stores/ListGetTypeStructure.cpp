/*
 * Appends components to a vector and searches it from the front, by exact class or by the alias
 * each component reports. No alias is stored beside an entry, so the one passed when adding has no
 * effect on later lookups.
 */
#include "framework/entities/core/stores/ListGetTypeStructure.h"

#include <algorithm>

namespace core {

void ListGetTypeStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A copy, because an action that adds a component may make the vector reallocate and leave a
    // reference dangling.
    const ComponentPtr component = list[i];
    action(component);
  }
}

ComponentPtr ListGetTypeStructure::AddNew(const ComponentClass&, ComponentPtr created) {
  list.push_back(created);
  return created;
}

ComponentPtr ListGetTypeStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) {
  return AddNew(type, std::move(created));
}

ComponentPtr ListGetTypeStructure::AddEntry(TypeAlias, ComponentPtr component) {
  list.push_back(component);
  return component;
}

ComponentPtr ListGetTypeStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  // The match is on the alias the stored components report. If none reports it, the component is
  // appended, even when its own alias is a different one.
  const auto found = FirstOf(alias);
  if (found == list.end()) return AddEntry(alias, std::move(component));
  // FirstOf is const and yields a const_iterator, which cannot be written through, so its distance
  // from the start serves as the index.
  list[static_cast<std::size_t>(found - list.begin())] = component;
  return component;
}

ComponentPtr ListGetTypeStructure::FindOfClass(const ComponentClass& type) const {
  // A stored component of a class derived from the requested one is passed over, unlike in layouts
  // that use IsInstance.
  const auto found = std::find_if(list.begin(), list.end(), [&](const ComponentPtr& component) { return type.IsExactly(*component); });
  return found != list.end() ? *found : nullptr;
}

ComponentPtr ListGetTypeStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr ListGetTypeStructure::FindUnder(TypeAlias alias) const {
  const auto found = FirstOf(alias);
  return found != list.end() ? *found : nullptr;
}

std::vector<ComponentPtr>::const_iterator ListGetTypeStructure::FirstOf(TypeAlias alias) const {
  return std::find_if(list.begin(), list.end(), [alias](const ComponentPtr& component) { return component->GetTypeAlias() == alias; });
}

}  // namespace core
