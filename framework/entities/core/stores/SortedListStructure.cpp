#include "framework/entities/core/stores/SortedListStructure.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void SortedListStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>&) const {
  NotImplemented("PerformOnAllComponents");
}

ComponentPtr SortedListStructure::AddNew(const ComponentClass&, ComponentPtr) { NotImplemented("Add<T>()"); }

ComponentPtr SortedListStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  if (!aliases.try_emplace(alias, created).second)
    throw platform::ArgumentException(fmt::format("An item with alias {} has already been added", static_cast<unsigned>(alias)));
  return created;
}

ComponentPtr SortedListStructure::AddEntry(TypeAlias, ComponentPtr) { NotImplemented("Add(alias, component)"); }

ComponentPtr SortedListStructure::AddOrReplaceEntry(TypeAlias, ComponentPtr) { NotImplemented("AddOrReplace(alias, component)"); }

ComponentPtr SortedListStructure::FindOfClass(const ComponentClass&) const { NotImplemented("Get<T>()"); }

ComponentPtr SortedListStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const {
  const auto found = aliases.find(alias);
  return found != aliases.end() ? found->second : nullptr;
}

ComponentPtr SortedListStructure::FindUnder(TypeAlias) const { NotImplemented("Get(alias)"); }

}  // namespace core
