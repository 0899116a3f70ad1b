/*
 * Carries one removal: the index before erasing, and the value.
 */
#pragma once

#include <cstddef>

namespace platform {

template <class T>
struct CollectionRemoveEvent {
  std::size_t index = 0;
  T value;
};

}  // namespace platform
