#pragma once

#include <algorithm>

namespace core {

// The largest array length the growable stores take.
inline constexpr int MaxStoreCapacity = 0x7FEFFFFF;

// The capacity a growable store moves to when it must hold at least min entries: 4 from nothing,
// else double, capped at MaxStoreCapacity, and never below min.
inline int GrownCapacity(int capacity, int min) {
  const long long doubled = capacity == 0 ? 4 : 2LL * capacity;
  const int next = static_cast<int>(std::min<long long>(doubled, MaxStoreCapacity));
  return std::max(next, min);
}

}  // namespace core
