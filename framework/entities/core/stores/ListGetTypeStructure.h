#pragma once

#include <vector>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// Components in insertion order in a growable list. Aliases given with a component are ignored:
// lookups by alias ask each component for its own, and Get<T>() takes only class T itself.
class ListGetTypeStructure final : public IComponentStructure {
 public:
  void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const override;
  // A copy of the list, in order.
  std::vector<ComponentPtr> Components() const { return list; }

 protected:
  ComponentPtr AddNew(const ComponentClass& type, ComponentPtr created) override;
  ComponentPtr AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias alias) override;
  ComponentPtr AddEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr FindOfClass(const ComponentClass& type) const override;
  ComponentPtr FindOfClassUnder(const ComponentClass& type, TypeAlias alias) const override;
  ComponentPtr FindUnder(TypeAlias alias) const override;

 private:
  std::vector<ComponentPtr>::const_iterator FirstOf(TypeAlias alias) const;

  std::vector<ComponentPtr> list;
};

}  // namespace core
