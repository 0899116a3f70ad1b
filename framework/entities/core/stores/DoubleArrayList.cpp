/*
 * Keeps components in two vectors, where a slot of one holds the alias its counterpart in the
 * other is filed under. Both vectors are as long as the capacity, and size tells how many slots at
 * the front are in use. Additions go through Append or Insert, which grow both vectors when they
 * are full, and lookups by alias go through FirstIndexOf. Absent components are turned away before
 * they are stored, so the search by class can dereference entries untested.
 */
#include "framework/entities/core/stores/DoubleArrayList.h"

#include <fmt/format.h>

#include "framework/entities/core/CapacityGrowth.h"
#include "platform/core/Exceptions.h"

namespace core {

DoubleArrayList::DoubleArrayList(int capacity) {
  // Tested before the casts below, which would turn -1 into a huge size. A capacity of 0 is
  // accepted, and the first addition then has to grow the list.
  if (capacity < 0) throw platform::ArgumentOutOfRangeException(fmt::format("Capacity {} is negative", capacity));
  typeAliases.resize(static_cast<std::size_t>(capacity), TypeAlias::None);
  components.resize(static_cast<std::size_t>(capacity));
}

void DoubleArrayList::PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const {
  // The count is read at every step and each entry is copied out, so the action may change the list.
  for (int i = 0; i < size; ++i) {
    const ComponentPtr component = components[static_cast<std::size_t>(i)];
    action(component);
  }
}

void DoubleArrayList::SetCapacity(int value) {
  // Refusing a value below the count keeps the resizes from cutting off entries in use.
  if (value < size) throw platform::IndexOutOfRangeException("Capacity is below the number of entries");
  if (value <= 0 || value == Capacity()) return;
  typeAliases.resize(static_cast<std::size_t>(value), TypeAlias::None);
  components.resize(static_cast<std::size_t>(value));
}

std::size_t DoubleArrayList::CheckedIndex(int index) const {
  if (index < 0 || index >= size) throw platform::IndexOutOfRangeException("Index was outside the bounds of the list");
  return static_cast<std::size_t>(index);
}

ComponentPtr DoubleArrayList::ElementAt(int index) const { return components[CheckedIndex(index)]; }

TypeAlias DoubleArrayList::AliasAt(int index) const { return typeAliases[CheckedIndex(index)]; }

void DoubleArrayList::SetAt(int index, ComponentPtr value) {
  const std::size_t at = CheckedIndex(index);
  if (!value) throw platform::ArgumentException("An absent component cannot be stored in the list");
  // Files the entry under the new component's own alias, even if the old one was stored under
  // another. It is read before the move empties value.
  typeAliases[at] = value->GetTypeAlias();
  components[at] = std::move(value);
}

void DoubleArrayList::Add(ComponentPtr item) {
  if (!item) return;
  // Read in a step of its own because argument evaluation order is unspecified: the move could
  // empty item before its alias is read.
  const TypeAlias alias = item->GetTypeAlias();
  Append(alias, std::move(item));
}

void DoubleArrayList::Insert(int index, ComponentPtr item) {
  if (!item) return;
  // An index equal to the count is allowed and appends. The check precedes the growth, so a
  // refused call leaves the capacity alone.
  if (index < 0 || index > size) throw platform::IndexOutOfRangeException("Index was outside the bounds of the list");
  if (size == Capacity()) SetCapacity(GrownCapacity(Capacity(), size + 1));
  // Shifts from the end so that no entry is overwritten before it has moved. With 3 entries and
  // index 1, slot 2 goes to 3, then slot 1 to 2, and slot 1 is free for the item.
  for (int i = size; i > index; --i) {
    typeAliases[static_cast<std::size_t>(i)] = typeAliases[static_cast<std::size_t>(i - 1)];
    components[static_cast<std::size_t>(i)] = std::move(components[static_cast<std::size_t>(i - 1)]);
  }
  typeAliases[static_cast<std::size_t>(index)] = item->GetTypeAlias();
  components[static_cast<std::size_t>(index)] = std::move(item);
  ++size;
}

void DoubleArrayList::RemoveAt(int index) {
  CheckedIndex(index);
  // Closes the gap from the front. With 4 entries and index 1, slot 2 goes to 1, then slot 3 to 2,
  // and slot 3 is reset below.
  for (int i = index; i < size - 1; ++i) {
    typeAliases[static_cast<std::size_t>(i)] = typeAliases[static_cast<std::size_t>(i + 1)];
    components[static_cast<std::size_t>(i)] = std::move(components[static_cast<std::size_t>(i + 1)]);
  }
  --size;
  typeAliases[static_cast<std::size_t>(size)] = TypeAlias::None;
  // Matters when the last entry is removed: the loop then moves nothing, and the unused slot would
  // go on holding its component.
  components[static_cast<std::size_t>(size)] = nullptr;
}

int DoubleArrayList::IndexOf(const ComponentPtr& item) const { return item ? FirstIndexOf(item->GetTypeAlias()) : -1; }

bool DoubleArrayList::Remove(const ComponentPtr& item) {
  // Finds the first entry filed under the item's own alias, which may hold a different component
  // than the item.
  const int index = IndexOf(item);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

void DoubleArrayList::Clear() {
  for (int i = 0; i < size; ++i) {
    typeAliases[static_cast<std::size_t>(i)] = TypeAlias::None;
    components[static_cast<std::size_t>(i)] = nullptr;
  }
  size = 0;
}

void DoubleArrayList::CopyTo(std::span<ComponentPtr> array, int arrayIndex) const {
  if (arrayIndex < 0) throw platform::ArgumentOutOfRangeException(fmt::format("Array index {} is negative", arrayIndex));
  const auto from = static_cast<std::size_t>(arrayIndex);
  // The first test keeps the unsigned subtraction from wrapping. An array of 10 with index 7
  // leaves 3 places, so 4 entries are refused before one is written.
  if (from > array.size() || array.size() - from < static_cast<std::size_t>(size))
    throw platform::ArgumentException(
        fmt::format("{} components do not fit into an array of {} from index {}", size, array.size(), arrayIndex));
  for (int i = 0; i < size; ++i) array[from + static_cast<std::size_t>(i)] = components[static_cast<std::size_t>(i)];
}

ComponentPtr DoubleArrayList::AddNew(const ComponentClass&, ComponentPtr created) {
  const TypeAlias alias = created->GetTypeAlias();
  return Append(alias, std::move(created));
}

ComponentPtr DoubleArrayList::AddNewUnder(const ComponentClass&, ComponentPtr created, TypeAlias alias) {
  return Append(alias, std::move(created));
}

ComponentPtr DoubleArrayList::AddEntry(TypeAlias alias, ComponentPtr component) { return Append(alias, std::move(component)); }

ComponentPtr DoubleArrayList::AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) {
  const int index = FirstIndexOf(alias);
  if (index < 0) return Append(alias, std::move(component));
  // Later entries under the same alias stay as they are. The alias slot already equals the
  // argument, so it needs no write.
  components[static_cast<std::size_t>(index)] = component;
  return component;
}

ComponentPtr DoubleArrayList::FindOfClass(const ComponentClass& type) const {
  for (int i = 0; i < size; ++i)
    if (type.IsInstance(*components[static_cast<std::size_t>(i)])) return components[static_cast<std::size_t>(i)];
  return nullptr;
}

ComponentPtr DoubleArrayList::FindOfClassUnder(const ComponentClass&, TypeAlias alias) const { return FindUnder(alias); }

ComponentPtr DoubleArrayList::FindUnder(TypeAlias alias) const {
  const int index = FirstIndexOf(alias);
  return index >= 0 ? components[static_cast<std::size_t>(index)] : nullptr;
}

int DoubleArrayList::FirstIndexOf(TypeAlias alias) const {
  // Stops at size because unused slots hold TypeAlias::None and would match a search for it.
  for (int i = 0; i < size; ++i)
    if (typeAliases[static_cast<std::size_t>(i)] == alias) return i;
  return -1;
}

ComponentPtr DoubleArrayList::Append(TypeAlias alias, ComponentPtr component) {
  if (size == Capacity()) SetCapacity(GrownCapacity(Capacity(), size + 1));
  typeAliases[static_cast<std::size_t>(size)] = alias;
  components[static_cast<std::size_t>(size)] = component;
  ++size;
  return component;
}

}  // namespace core
