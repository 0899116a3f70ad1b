#pragma once

#include <memory>

namespace core {

// Hears the clicks of child widgets of kind T: a click is sent up from the child's parent to the
// nearest ancestor carrying a handler, and stops there.
template <class T>
class IChildClickHandler {
 public:
  virtual ~IChildClickHandler() = default;
  virtual void OnChildClick(const std::shared_ptr<T>& child) = 0;
};

}  // namespace core
