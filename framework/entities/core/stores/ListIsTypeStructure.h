#pragma once

#include <vector>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// The same layout as ListAsTypeStructure: a growable list in insertion order, found only by class
// (the first that is a T or derives from it), with no operation by alias or with a given component.
class ListIsTypeStructure final : public IComponentStructure {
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
  std::vector<ComponentPtr> list;
};

}  // namespace core
