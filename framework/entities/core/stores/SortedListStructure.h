#pragma once

#include <map>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// One component per alias in a map sorted by alias. Only Add<T>(alias) stores (a present alias is
// an ArgumentException) and only Get<T>(alias) reads; the rest is not implemented.
class SortedListStructure final : public IComponentStructure {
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
  std::map<TypeAlias, ComponentPtr> aliases;
};

}  // namespace core
