#pragma once

#include <array>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// At most 20 components in insertion order in two parallel fixed arrays, found by a linear scan
// of the aliases; an alias may be added more than once and lookups answer its first entry.
// Does not offer Add<T>() or Get<T>(): it has no alias of its own to file T under.
class DoubleArrayStructure final : public IComponentStructure {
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
  ComponentPtr Append(TypeAlias alias, ComponentPtr component);

  std::array<TypeAlias, Capacity> typeAliases{};
  std::array<ComponentPtr, Capacity> components{};
  int length = 0;
};

}  // namespace core
