/*
 * Carries one insertion to observers: the position and the value.
 */
#pragma once

#include <cstddef>

namespace platform {

template <class T>
struct CollectionAddEvent {
  std::size_t index = 0;
  T value;
};

}  // namespace platform
