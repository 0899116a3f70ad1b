#pragma once

#include <array>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// At most 20 components in insertion order in one fixed array. Aliases given with a component are
// ignored: lookups by alias ask each component for its own, and Get<T>() takes only class T itself.
class ArrayStructure final : public IComponentStructure {
 public:
  static constexpr int Capacity = 20;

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
  int FirstIndexOf(TypeAlias alias) const;
  // A full structure refuses with IndexOutOfRangeException and stays as it was.
  ComponentPtr Append(ComponentPtr component);

  std::array<ComponentPtr, Capacity> array{};
  int length = 0;
};

}  // namespace core
