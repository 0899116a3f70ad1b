#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/entities/core/CapacityGrowth.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/Exceptions.h"

namespace core {

// Objects keyed by alias in two parallel arrays kept in ascending alias order: lookups are a binary
// search over contiguous 16-bit values, with no hashing. The array length is the capacity.
template <class T>
class TypeAliasCollection {
 public:
  static constexpr int MaxCapacity = MaxStoreCapacity;

  TypeAliasCollection() = default;
  explicit TypeAliasCollection(int capacity) : typeAliases_(static_cast<std::size_t>(capacity)), elements_(typeAliases_.size()) {}

  int Size() const { return size_; }
  int Capacity() const { return static_cast<int>(typeAliases_.size()); }

  void SetCapacity(int value) {
    if (value < size_) throw platform::IndexOutOfRangeException("Capacity is below the number of entries");
    if (value <= 0 || value == Capacity()) return;
    std::vector<TypeAlias> aliases(static_cast<std::size_t>(value));
    std::vector<T> elements(static_cast<std::size_t>(value));
    for (int i = 0; i < size_; ++i) {
      aliases[i] = typeAliases_[i];
      elements[i] = std::move(elements_[i]);
    }
    typeAliases_ = std::move(aliases);
    elements_ = std::move(elements);
  }

  void EnsureCapacity(int min) {
    if (Capacity() >= min) return;
    SetCapacity(GrownCapacity(Capacity(), min));
  }

  // The index of the alias, or the bitwise complement of where it belongs.
  int BinarySearch(TypeAlias value) const {
    int lo = 0;
    int hi = size_ - 1;
    while (hi >= lo) {
      const int mid = lo + ((hi - lo) >> 1);
      const TypeAlias at = typeAliases_[static_cast<std::size_t>(mid)];
      if (at == value) return mid;
      if (at > value)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    return ~lo;
  }

  const T& InsertAtIndex(TypeAlias alias, T element, int insertIndex) {
    if (size_ == Capacity()) EnsureCapacity(size_ + 1);
    for (int i = size_; i > insertIndex; --i) {
      typeAliases_[static_cast<std::size_t>(i)] = typeAliases_[static_cast<std::size_t>(i - 1)];
      elements_[static_cast<std::size_t>(i)] = std::move(elements_[static_cast<std::size_t>(i - 1)]);
    }
    typeAliases_[static_cast<std::size_t>(insertIndex)] = alias;
    elements_[static_cast<std::size_t>(insertIndex)] = std::move(element);
    ++size_;
    return elements_[static_cast<std::size_t>(insertIndex)];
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
      elements_[static_cast<std::size_t>(index)] = std::move(element);
      return elements_[static_cast<std::size_t>(index)];
    }
    return InsertAtIndex(alias, std::move(element), ~index);
  }

  T Get(TypeAlias alias) const {
    const int index = BinarySearch(alias);
    return index >= 0 ? elements_[static_cast<std::size_t>(index)] : T{};
  }

  bool HasElement(TypeAlias alias) const { return BinarySearch(alias) >= 0; }

  void Clear() {
    for (int i = 0; i < size_; ++i) {
      typeAliases_[static_cast<std::size_t>(i)] = TypeAlias::None;
      elements_[static_cast<std::size_t>(i)] = T{};
    }
    size_ = 0;
  }

  TypeAlias AliasAt(int index) const { return typeAliases_.at(CheckedIndex(index)); }
  const T& ElementAt(int index) const { return elements_.at(CheckedIndex(index)); }

  // Writes an entry in place; the caller keeps the aliases ascending.
  void SetAt(int index, TypeAlias alias, T element) {
    const std::size_t at = CheckedIndex(index);
    typeAliases_[at] = alias;
    elements_[at] = std::move(element);
  }

  // The entries in use, in alias order, as a copy that later changes do not disturb.
  std::vector<std::pair<TypeAlias, T>> Entries() const {
    std::vector<std::pair<TypeAlias, T>> entries;
    entries.reserve(static_cast<std::size_t>(size_));
    for (int i = 0; i < size_; ++i)
      entries.emplace_back(typeAliases_[static_cast<std::size_t>(i)], elements_[static_cast<std::size_t>(i)]);
    return entries;
  }

 protected:
  // Loading: arrays of the read capacity, filled in stream order.
  void ResetForLoading(int capacity) {
    typeAliases_.assign(static_cast<std::size_t>(capacity), TypeAlias::None);
    elements_.assign(static_cast<std::size_t>(capacity), T{});
    size_ = 0;
  }
  void AppendLoaded(TypeAlias alias, T element) {
    typeAliases_[static_cast<std::size_t>(size_)] = alias;
    elements_[static_cast<std::size_t>(size_)] = std::move(element);
    ++size_;
  }

 private:
  std::size_t CheckedIndex(int index) const {
    if (index < 0 || index >= size_) throw platform::IndexOutOfRangeException("Index was outside the bounds of the collection");
    return static_cast<std::size_t>(index);
  }

  std::vector<TypeAlias> typeAliases_;
  std::vector<T> elements_;
  int size_ = 0;
};

}  // namespace core
