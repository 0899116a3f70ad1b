#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/entities/core/CapacityGrowth.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/Exceptions.h"

namespace core {

// Objects keyed by alias, kept in ascending alias order: lookups are a binary search, with no hashing.
// The design's two parallel arrays (aliases, objects) are one array of entries here, holding only the
// entries in use, with room reserved for the capacity: a store is one allocation, and a loaded store
// constructs no empty slots, which counts on load.
template <class T>
class TypeAliasCollection {
 public:
  static constexpr int MaxCapacity = MaxStoreCapacity;

  TypeAliasCollection() = default;
  explicit TypeAliasCollection(int capacity) : capacity_(capacity) { entries_.reserve(static_cast<std::size_t>(capacity)); }

  int Size() const { return static_cast<int>(entries_.size()); }
  int Capacity() const { return capacity_; }

  void SetCapacity(int value) {
    if (value < Size()) throw platform::IndexOutOfRangeException("Capacity is below the number of entries");
    if (value <= 0 || value == Capacity()) return;
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(value));
    std::move(entries_.begin(), entries_.end(), std::back_inserter(entries));
    entries_ = std::move(entries);
    capacity_ = value;
  }

  void EnsureCapacity(int min) {
    if (Capacity() >= min) return;
    SetCapacity(GrownCapacity(Capacity(), min));
  }

  // The index of the alias, or the bitwise complement of where it belongs.
  int BinarySearch(TypeAlias value) const {
    int lo = 0;
    int hi = Size() - 1;
    while (hi >= lo) {
      const int mid = lo + ((hi - lo) >> 1);
      const TypeAlias at = entries_[static_cast<std::size_t>(mid)].alias;
      if (at == value) return mid;
      if (at > value)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    return ~lo;
  }

  const T& InsertAtIndex(TypeAlias alias, T element, int insertIndex) {
    if (Size() == Capacity()) EnsureCapacity(Size() + 1);
    const auto at = entries_.insert(entries_.begin() + insertIndex, Entry{alias, std::move(element)});
    return at->element;
  }

  // Refuses an alias already present and leaves the entries unchanged.
  const T& Add(TypeAlias alias, T element) {
    const int index = BinarySearch(alias);
    if (index >= 0)
      throw platform::ArgumentOutOfRangeException(
          fmt::format("An element with alias {} is already present", static_cast<unsigned>(alias)));
    return InsertAtIndex(alias, std::move(element), ~index);
  }

  const T& AddOrReplace(TypeAlias alias, T element) {
    const int index = BinarySearch(alias);
    if (index >= 0) {
      T& held = entries_[static_cast<std::size_t>(index)].element;
      held = std::move(element);
      return held;
    }
    return InsertAtIndex(alias, std::move(element), ~index);
  }

  T Get(TypeAlias alias) const {
    const int index = BinarySearch(alias);
    return index >= 0 ? entries_[static_cast<std::size_t>(index)].element : T{};
  }

  bool HasElement(TypeAlias alias) const { return BinarySearch(alias) >= 0; }

  void Clear() { entries_.clear(); }

  TypeAlias AliasAt(int index) const { return entries_[CheckedIndex(index)].alias; }
  const T& ElementAt(int index) const { return entries_[CheckedIndex(index)].element; }

  // Writes an entry in place; the caller keeps the aliases ascending.
  void SetAt(int index, TypeAlias alias, T element) {
    Entry& entry = entries_[CheckedIndex(index)];
    entry.alias = alias;
    entry.element = std::move(element);
  }

  // The entries in use, in alias order, as a copy that later changes do not disturb.
  std::vector<std::pair<TypeAlias, T>> Entries() const {
    std::vector<std::pair<TypeAlias, T>> entries;
    entries.reserve(entries_.size());
    for (const Entry& entry : entries_) entries.emplace_back(entry.alias, entry.element);
    return entries;
  }

 protected:
  // Loading: room for the read capacity, filled in stream order.
  void ResetForLoading(int capacity) {
    entries_.clear();
    entries_.reserve(static_cast<std::size_t>(capacity));
    capacity_ = capacity;
  }
  // The caller keeps within the capacity.
  void AppendLoaded(TypeAlias alias, T element) { entries_.push_back(Entry{alias, std::move(element)}); }

 private:
  struct Entry {
    TypeAlias alias;
    T element;
  };

  std::size_t CheckedIndex(int index) const {
    if (index < 0 || index >= Size()) throw platform::IndexOutOfRangeException("Index was outside the bounds of the collection");
    return static_cast<std::size_t>(index);
  }

  std::vector<Entry> entries_;
  int capacity_ = 0;
};

}  // namespace core
