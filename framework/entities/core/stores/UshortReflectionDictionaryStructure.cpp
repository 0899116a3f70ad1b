#include "framework/entities/core/stores/UshortReflectionDictionaryStructure.h"

namespace core {

void UshortReflectionDictionaryStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>&) const {
  NotImplemented("PerformOnAllComponents");
}

ComponentPtr UshortReflectionDictionaryStructure::AddNew(const ComponentClass& type, ComponentPtr created) {
  ushortDictionary.insert_or_assign(static_cast<std::uint16_t>(type.StrictAlias()), created);
  return created;
}

ComponentPtr UshortReflectionDictionaryStructure::AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias) {
  return AddNew(type, std::move(created));
}

ComponentPtr UshortReflectionDictionaryStructure::AddEntry(TypeAlias, ComponentPtr) { NotImplemented("Add(alias, component)"); }

ComponentPtr UshortReflectionDictionaryStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr) {
  NotImplemented("AddOrReplace(alias, component)");
}

ComponentPtr UshortReflectionDictionaryStructure::FindOfClass(const ComponentClass& type) const {
  const auto found = ushortDictionary.find(static_cast<std::uint16_t>(type.StrictAlias()));
  return found != ushortDictionary.end() ? found->second : nullptr;
}

ComponentPtr UshortReflectionDictionaryStructure::FindOfClassUnder(const ComponentClass& type, TypeAlias) const {
  return FindOfClass(type);
}

ComponentPtr UshortReflectionDictionaryStructure::FindUnder(TypeAlias) const { NotImplemented("Get(alias)"); }

}  // namespace core
