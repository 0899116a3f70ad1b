#pragma once

#include <span>
#include <vector>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// Components in insertion order in two parallel arrays, found by a linear scan of the aliases.
// An alias may be added more than once; lookups answer its first entry. Grows like
// ComponentsStructure. Also a list of components by position, each under its own alias.
class DoubleArrayList final : public IComponentStructure {
 public:
  static constexpr int DefaultCapacity = 20;

  DoubleArrayList() : DoubleArrayList(DefaultCapacity) {}
  explicit DoubleArrayList(int capacity);

  using IComponentStructure::Add;
  void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const override;

  // The list of components. Positions outside the entries raise IndexOutOfRangeException.
  int Count() const { return size; }
  bool IsReadOnly() const { return false; }
  int Capacity() const { return static_cast<int>(typeAliases.size()); }
  // Below the count is an IndexOutOfRangeException; 0 or less, or the current capacity, changes nothing.
  void SetCapacity(int value);
  ComponentPtr ElementAt(int index) const;
  TypeAlias AliasAt(int index) const;
  // Writes the value and the value's own alias.
  void SetAt(int index, ComponentPtr value);
  // Appends the item under its own alias; an absent item is ignored.
  void Add(ComponentPtr item);
  // An absent item is ignored; an index above the count is an IndexOutOfRangeException.
  void Insert(int index, ComponentPtr item);
  void RemoveAt(int index);
  // The next three match entries by the item's alias, not by identity.
  bool Contains(const ComponentPtr& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const ComponentPtr& item) const;
  bool Remove(const ComponentPtr& item);
  // Empties the entries in use; the capacity stays.
  void Clear();
  // ArgumentOutOfRangeException for a negative index, ArgumentException when the entries do not fit.
  void CopyTo(std::span<ComponentPtr> array, int arrayIndex) const;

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
  std::size_t CheckedIndex(int index) const;
  ComponentPtr Append(TypeAlias alias, ComponentPtr component);

  std::vector<TypeAlias> typeAliases;
  std::vector<ComponentPtr> components;
  int size = 0;
};

}  // namespace core
