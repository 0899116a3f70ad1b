#pragma once

#include <typeindex>
#include <unordered_map>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// One component per class in a hash map keyed by the component's class; aliases given with a
// component are ignored, so storing a second component of a class replaces the first.
// Get<T>() takes only class T itself; Get(alias) scans for a component answering the alias.
class TypeDictionaryStructure final : public IComponentStructure {
 public:
  void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const override;

 protected:
  ComponentPtr AddNew(const ComponentClass& type, ComponentPtr created) override;
  ComponentPtr AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias alias) override;
  ComponentPtr AddEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr FindOfClass(const ComponentClass& type) const override;
  ComponentPtr FindOfClassUnder(const ComponentClass& type, TypeAlias alias) const override;
  ComponentPtr FindUnder(TypeAlias alias) const override;

 private:
  ComponentPtr SetEntryOfOwnClass(ComponentPtr component);

  std::unordered_map<std::type_index, ComponentPtr> typedDictionary;
};

}  // namespace core
