/*
 * Keeps components in fixed arrays ordered by alias, so that a lookup by alias is a binary search.
 * The same search gives the place for a new entry, and InsertAtIndex shifts the later ones to make
 * room. An alias occurs at most once: adding it again throws, while AddOrReplace swaps the
 * component in its slot.
 */
#include "framework/entities/core/stores/SortedCustomStructure.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

SortedCustomStructure::SortedCustomStructure() { aliases.fill(TypeAlias::NoneMax); }

void SortedCustomStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // Entries fill the slots from 0 without gaps, so the first empty slot ends the walk; the size
  // test ends it when the array is full.
  for (std::size_t i = 0; i < components.size() && components[i]; ++i) {
    const ComponentPtr component = components[i];
    action(component);
  }
}

int SortedCustomStructure::BinarySearch(TypeAlias value) const {
  const AliasesComparer comparer;
  int lo = 0;
  int hi = length - 1;
  while (hi >= lo) {
    const int mid = lo + ((hi - lo) >> 1);
    const int order = comparer.Compare(aliases[static_cast<std::size_t>(mid)], value);
    if (order == 0) return mid;
    if (order > 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  // A miss returns the complement of the insertion place, which is negative even for place 0. For
  // aliases ordered 10, 20, 30 and value 25, lo ends at 2 and the result is -3; ~(-3) gives 2
  // again. An empty structure gives -1, place 0.
  return ~lo;
}

ComponentPtr SortedCustomStructure::AddNew(const ComponentClass&, ComponentPtr created) {
  const TypeAlias alias = created->GetTypeAlias();
  return Insert(alias, std::move(created));
}

ComponentPtr SortedCustomStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  return Insert(alias, std::move(created));
}

ComponentPtr SortedCustomStructure::AddEntry(TypeAlias alias, ComponentPtr component) { return Insert(alias, std::move(component)); }

ComponentPtr SortedCustomStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  const int index = BinarySearch(alias);
  // Reuses the place found by the search, so a new alias is not searched for twice.
  if (index < 0) return InsertAtIndex(alias, std::move(component), ~index);
  components[static_cast<std::size_t>(index)] = component;
  return component;
}

ComponentPtr SortedCustomStructure::FindOfClass(const ComponentClass& type) const {
  // Walks in alias order, so among several matches the one with the lowest alias in that order
  // wins, not the one added first.
  for (const ComponentPtr& component : components)
    if (component && type.IsInstance(*component)) return component;
  return nullptr;
}

ComponentPtr SortedCustomStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr SortedCustomStructure::FindUnder(TypeAlias alias) const {
  const int index = BinarySearch(alias);
  return index >= 0 ? components[static_cast<std::size_t>(index)] : nullptr;
}

ComponentPtr SortedCustomStructure::Insert(TypeAlias alias, ComponentPtr component) {
  const int index = BinarySearch(alias);
  if (index >= 0)
    throw platform::ArgumentOutOfRangeException(
        fmt::format("A component with alias {} is already present", static_cast<unsigned>(alias)));
  return InsertAtIndex(alias, std::move(component), ~index);
}

ComponentPtr SortedCustomStructure::InsertAtIndex(TypeAlias alias, ComponentPtr component, int insertIndex) {
  // Checked before the shift, so a refused component leaves the order intact.
  if (length == Capacity)
    throw platform::IndexOutOfRangeException(fmt::format("SortedCustomStructure holds at most {} components", Capacity));
  // Runs from the end so that each entry moves before its slot is overwritten. With 3 entries and
  // place 1, slot 2 goes to 3, then slot 1 to 2.
  for (int i = length; i > insertIndex; --i) {
    aliases[static_cast<std::size_t>(i)] = aliases[static_cast<std::size_t>(i - 1)];
    components[static_cast<std::size_t>(i)] = std::move(components[static_cast<std::size_t>(i - 1)]);
  }
  aliases[static_cast<std::size_t>(insertIndex)] = alias;
  components[static_cast<std::size_t>(insertIndex)] = component;
  ++length;
  return component;
}

}  // namespace core
