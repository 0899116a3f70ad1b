#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "framework/foundation/serialization/StaticMethodReference.h"

namespace core {

class StaticMethodTable;

template <class Signature>
class StaticMethodDelegate;

// A callback that a record may keep and save. Only static methods registered in the
// StaticMethodTable are saved, by (class alias, method name); any other callback (a bound lambda,
// an object's method) works the same while the program runs but is not saved.
template <class R, class... Args>
class StaticMethodDelegate<R(Args...)> {
 public:
  using Function = R (*)(Args...);

  StaticMethodDelegate() = default;

  static StaticMethodDelegate Bound(std::function<R(Args...)> callable) {
    StaticMethodDelegate made;
    made.callable_ = std::move(callable);
    return made;
  }

  bool IsNull() const { return !callable_; }
  explicit operator bool() const { return !IsNull(); }
  // Present only for registered static methods.
  const std::optional<StaticMethodReference>& Reference() const { return reference_; }
  const std::function<R(Args...)>& Callable() const { return callable_; }

  template <class... CallArgs>
  R operator()(CallArgs&&... args) const {
    return callable_(std::forward<CallArgs>(args)...);
  }

 private:
  friend class StaticMethodTable;

  StaticMethodDelegate(StaticMethodReference reference, Function function)
      : reference_(std::move(reference)), callable_(function) {}

  std::optional<StaticMethodReference> reference_;
  std::function<R(Args...)> callable_;
};

}  // namespace core
