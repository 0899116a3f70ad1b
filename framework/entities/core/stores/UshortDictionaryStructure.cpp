#include "framework/entities/core/stores/UshortDictionaryStructure.h"

namespace core {

void UshortDictionaryStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>&) const {
  NotImplemented("PerformOnAllComponents");
}

ComponentPtr UshortDictionaryStructure::AddNew(const ComponentClass&, ComponentPtr) { NotImplemented("Add<T>()"); }

ComponentPtr UshortDictionaryStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  typedDictionary.insert_or_assign(static_cast<std::uint16_t>(alias), created);
  return created;
}

ComponentPtr UshortDictionaryStructure::AddEntry(TypeAlias, ComponentPtr) { NotImplemented("Add(alias, component)"); }

ComponentPtr UshortDictionaryStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr) { NotImplemented("AddOrReplace(alias, component)"); }

ComponentPtr UshortDictionaryStructure::FindOfClass(const ComponentClass&) const { NotImplemented("Get<T>()"); }

ComponentPtr UshortDictionaryStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr UshortDictionaryStructure::FindUnder(TypeAlias alias) const {
  const auto found = typedDictionary.find(static_cast<std::uint16_t>(alias));
  return found != typedDictionary.end() ? found->second : nullptr;
}

}  // namespace core
