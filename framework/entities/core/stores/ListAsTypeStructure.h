#pragma once

#include <vector>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// Components in insertion order in a growable list, found only by class: Get<T>() answers the first
// that is a T or derives from it. Aliases play no part; every operation with one or with a given
// component is not implemented.
class ListAsTypeStructure : public IComponentStructure {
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
