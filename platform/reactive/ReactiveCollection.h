/*
 * Keeps a list and pushes a notice into a subject for each change. Adding goes through Insert and
 * removing by value through RemoveAt, so bounds checks and announcements live in one place each.
 * Handlers run inside the mutating call, first for the specific event, then for the count; changes
 * made by a handler are therefore announced before the outer call finishes.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/reactive/CollectionAddEvent.h"
#include "platform/reactive/CollectionRemoveEvent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// A list whose additions and removals can be observed. Each change is announced after it is made,
// so a handler sees the list as it is now and may change it again.
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() : state_(std::make_shared<State>()) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  void Add(T value) { Insert(state_->items.size(), std::move(value)); }

  void Insert(std::size_t index, T value) {
    if (index > state_->items.size())
      throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is past the end of the collection");
    state_->items.insert(state_->items.begin() + static_cast<std::ptrdiff_t>(index), value);
    state_->added.OnNext(CollectionAddEvent<T>{index, std::move(value)});
    // The size is read after the add handlers ran. If adding the first item makes a handler add a
    // second, count observers hear 2 twice and never 1.
    state_->countChanged.OnNext(state_->items.size());
  }

  // False when the value is not in the collection.
  bool Remove(const T& value) {
    const auto found = std::find(state_->items.begin(), state_->items.end(), value);
    if (found == state_->items.end()) return false;
    // The value may refer to an element of this list, so it is not read past this point.
    RemoveAt(static_cast<std::size_t>(found - state_->items.begin()));
    return true;
  }

  void RemoveAt(std::size_t index) {
    if (index >= state_->items.size())
      throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is outside the collection");
    // Taken out before erasing, since the event still has to carry it.
    T removed = std::move(state_->items[index]);
    state_->items.erase(state_->items.begin() + static_cast<std::ptrdiff_t>(index));
    state_->removed.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
    state_->countChanged.OnNext(state_->items.size());
  }

  // Announces a reset even on an empty list, but no removal per item; the count follows only if
  // there was something to clear.
  void Clear() {
    const std::size_t before = state_->items.size();
    state_->items.clear();
    state_->reset.OnNext(Unit{});
    if (before != 0) state_->countChanged.OnNext(0);
  }

  std::size_t Count() const { return state_->items.size(); }
  // Checked: an index at or past the count throws std::out_of_range, unlike RemoveAt's
  // ArgumentOutOfRangeException.
  const T& operator[](std::size_t index) const { return state_->items.at(index); }
  bool Contains(const T& value) const {
    return std::find(state_->items.begin(), state_->items.end(), value) != state_->items.end();
  }
  // A copy, safe to walk while handlers change the collection.
  std::vector<T> ToVector() const { return state_->items; }

  Observable<CollectionAddEvent<T>> ObserveAdd() const { return state_->added.AsObservable(); }
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return state_->removed.AsObservable(); }
  Observable<std::size_t> ObserveCountChanged() const { return state_->countChanged.AsObservable(); }
  Observable<Unit> ObserveReset() const { return state_->reset.AsObservable(); }

 private:
  struct State {
    std::vector<T> items;
    Subject<CollectionAddEvent<T>> added;
    Subject<CollectionRemoveEvent<T>> removed;
    Subject<std::size_t> countChanged;
    Subject<Unit> reset;
  };

  std::shared_ptr<State> state_;
};

}  // namespace platform
