/*
 * Keeps components in a bounded array in the order they were added, with the first length slots in
 * use. Lookups scan from the front, so the earliest match wins. Plain adds do not look for
 * duplicates, so a second component with the same alias takes a slot but stays hidden behind the
 * first.
 */
#include "framework/entities/core/stores/ArrayStructure.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void ArrayStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // The length is read again on each step, so components the action appends are visited too.
  for (int i = 0; i < length; ++i) {
    // Holds its own pointer, so the action can replace this slot while it runs.
    const ComponentPtr component = array[static_cast<std::size_t>(i)];
    action(component);
  }
}

ComponentPtr ArrayStructure::AddNew(const ComponentClass&, ComponentPtr created) { return Append(std::move(created)); }

ComponentPtr ArrayStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias) { return Append(std::move(created)); }

// The given alias is dropped: later searches ask the component for its own.
ComponentPtr ArrayStructure::AddEntry(TypeAlias, ComponentPtr component) { return Append(std::move(component)); }

ComponentPtr ArrayStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  const int index = FirstIndexOf(alias);
  if (index < 0) return Append(std::move(component));
  array[static_cast<std::size_t>(index)] = component;
  return component;
}

// Matches the exact class, so a derived component is not found through its base.
ComponentPtr ArrayStructure::FindOfClass(const ComponentClass& type) const {
  for (int i = 0; i < length; ++i)
    if (type.IsExactly(*array[static_cast<std::size_t>(i)])) return array[static_cast<std::size_t>(i)];
  return nullptr;
}

ComponentPtr ArrayStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr ArrayStructure::FindUnder(TypeAlias alias) const {
  const int index = FirstIndexOf(alias);
  return index >= 0 ? array[static_cast<std::size_t>(index)] : nullptr;
}

int ArrayStructure::FirstIndexOf(TypeAlias alias) const {
  for (int i = 0; i < length; ++i)
    if (array[static_cast<std::size_t>(i)]->GetTypeAlias() == alias) return i;
  return -1;
}

ComponentPtr ArrayStructure::Append(ComponentPtr component) {
  // Checked before anything is written, so a refused component leaves the array as it was.
  if (length == Capacity) throw platform::IndexOutOfRangeException(fmt::format("ArrayStructure holds at most {} components", Capacity));
  array[static_cast<std::size_t>(length)] = component;
  ++length;
  return component;
}

}  // namespace core
