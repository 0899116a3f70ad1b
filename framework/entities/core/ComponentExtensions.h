#pragma once

#include <memory>

#include "framework/entities/core/ComponentCast.h"

namespace core {

class ComponentExtensions {
 public:
  // The component's Clone as a T: nothing when the clone gives nothing, InvalidCastException when it
  // is of another class.
  template <class T>
  static std::shared_ptr<T> Copy(const T& component) {
    return ComponentCast<T>(component.Clone());
  }
};

}  // namespace core
