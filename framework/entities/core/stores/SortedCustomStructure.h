#pragma once

#include <array>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// At most 20 components, one per alias, in two parallel fixed arrays in ascending alias order,
// searched like ComponentsStructure. Alias slots not in use read NoneMax.
class SortedCustomStructure final : public IComponentStructure {
 public:
  static constexpr int Capacity = 20;

  // Orders aliases by their unsigned value.
  struct AliasesComparer {
    int Compare(TypeAlias x, TypeAlias y) const { return x > y ? 1 : (x < y ? -1 : 0); }
  };

  SortedCustomStructure();

  void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const override;
  // Every alias slot, those in use first.
  const std::array<TypeAlias, Capacity>& Aliases() const { return aliases; }
  int Length() const { return length; }
  // The index of the alias among the entries in use, or the bitwise complement of where it belongs.
  int BinarySearch(TypeAlias value) const;

 protected:
  ComponentPtr AddNew(const ComponentClass& type, ComponentPtr created) override;
  ComponentPtr AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias alias) override;
  ComponentPtr AddEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr FindOfClass(const ComponentClass& type) const override;
  ComponentPtr FindOfClassUnder(const ComponentClass& type, TypeAlias alias) const override;
  ComponentPtr FindUnder(TypeAlias alias) const override;

 private:
  // A present alias is an ArgumentOutOfRangeException; a full structure an IndexOutOfRangeException.
  ComponentPtr Insert(TypeAlias alias, ComponentPtr component);
  ComponentPtr InsertAtIndex(TypeAlias alias, ComponentPtr component, int insertIndex);

  std::array<TypeAlias, Capacity> aliases;
  std::array<ComponentPtr, Capacity> components{};
  int length = 0;
};

}  // namespace core
