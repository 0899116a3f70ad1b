#include "framework/entities/core/stores/TypeDictionaryStructure.h"

#include <vector>

namespace core {

void TypeDictionaryStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // A copy, so an action that changes the map does not break the walk.
  std::vector<ComponentPtr> values;
  values.reserve(typedDictionary.size());
  for (const auto& [type, component] : typedDictionary) values.push_back(component);
  for (const ComponentPtr& component : values) action(component);
}

ComponentPtr TypeDictionaryStructure::AddNew(const ComponentClass& type, ComponentPtr created) {
  typedDictionary.insert_or_assign(type.Type(), created);
  return created;
}

ComponentPtr TypeDictionaryStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) {
  return AddNew(type, std::move(created));
}

ComponentPtr TypeDictionaryStructure::AddEntry(TypeAlias, ComponentPtr component) { return SetEntryOfOwnClass(std::move(component)); }

ComponentPtr TypeDictionaryStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr component) {
  return SetEntryOfOwnClass(std::move(component));
}

ComponentPtr TypeDictionaryStructure::FindOfClass(const ComponentClass& type) const {
  const auto found = typedDictionary.find(type.Type());
  return found != typedDictionary.end() ? found->second : nullptr;
}

ComponentPtr TypeDictionaryStructure::FindOfClassUnder(const ComponentClass& type, TypeAlias) const { return FindOfClass(type); }

ComponentPtr TypeDictionaryStructure::FindUnder(TypeAlias alias) const {
  for (const auto& [type, component] : typedDictionary)
    if (component->GetTypeAlias() == alias) return component;
  return nullptr;
}

ComponentPtr TypeDictionaryStructure::SetEntryOfOwnClass(ComponentPtr component) {
  const Component& object = *component;
  typedDictionary.insert_or_assign(std::type_index(typeid(object)), component);
  return component;
}

}  // namespace core
