/*
 * Files components in two fixed arrays that share slot numbers, with length as both the count and
 * the next free slot. Additions end in Append and lookups by alias in FirstIndexOf, while the
 * operations that name only a class throw.
 */
#include "framework/entities/core/stores/DoubleArrayStructure.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void DoubleArrayStructure::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  for (int i = 0; i < length; ++i) {
    // The copy keeps the component alive while the action runs, and length is read again at each
    // step, so components appended by the action are visited too.
    const ComponentPtr component = components[static_cast<std::size_t>(i)];
    action(component);
  }
}

// The caller has already constructed the new component by now; it is dropped when the exception
// leaves.
ComponentPtr DoubleArrayStructure::AddNew(const ComponentClass&, ComponentPtr) { NotImplemented("Add<T>()"); }

ComponentPtr DoubleArrayStructure::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  return Append(alias, std::move(created));
}

ComponentPtr DoubleArrayStructure::AddEntry(TypeAlias alias, ComponentPtr component) { return Append(alias, std::move(component)); }

ComponentPtr DoubleArrayStructure::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  const int index = FirstIndexOf(alias);
  // Only an unknown alias needs a free slot, so replacing still works when the structure is full.
  if (index < 0) return Append(alias, std::move(component));
  components[static_cast<std::size_t>(index)] = component;
  return component;
}

ComponentPtr DoubleArrayStructure::FindOfClass(const ComponentClass&) const { NotImplemented("Get<T>()"); }

ComponentPtr DoubleArrayStructure::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr DoubleArrayStructure::FindUnder(TypeAlias alias) const {
  const int index = FirstIndexOf(alias);
  return index >= 0 ? components[static_cast<std::size_t>(index)] : nullptr;
}

int DoubleArrayStructure::FirstIndexOf(TypeAlias alias) const {
  for (int i = 0; i < length; ++i)
    if (typeAliases[static_cast<std::size_t>(i)] == alias) return i;
  return -1;
}

ComponentPtr DoubleArrayStructure::Append(TypeAlias alias, ComponentPtr component) {
  // Checked before the writes, so a refusal changes nothing. With 19 entries the new one takes
  // slot 19, the last; with 20 it is refused.
  if (length == Capacity)
    throw platform::IndexOutOfRangeException(fmt::format("DoubleArrayStructure holds at most {} components", Capacity));
  typeAliases[static_cast<std::size_t>(length)] = alias;
  components[static_cast<std::size_t>(length)] = component;
  ++length;
  return component;
}

}  // namespace core
